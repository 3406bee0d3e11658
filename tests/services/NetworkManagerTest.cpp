// Network look-ups against local servers, and the cooldown gates.
#include "services/NetworkManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "services/ServiceSettings.h"
#include "services/TimeMgr.h"
#include "support/LocalServer.h"
#include "support/MainRoadEngine.h"

using testing_support::LocalServer;
using testing_support::MainRoadEngine;
using testing_support::PumpUntil;

namespace {

// Two local servers stand in for everything NetworkManager asks: site_ gives the Date header,
// other_ gives the time service, the address echo and the location XML. The handlers read the
// fixture's members at each request, so a test changes a reply by assigning a member between
// look-ups, and the request details they record can be checked afterwards.
class NetworkManagerTest : public ::testing::Test {
protected:
    NetworkManagerTest() : eng_("home") {
        site_->Get("/", [this](const httplib::Request& req, httplib::Response& res) {
            agent_ = req.get_header_value("User-Agent");
            accept_ = req.get_header_value("Accept");
            res.status = siteStatus_;
            res.set_header("Date", siteDate_);
            res.set_content("<html></html>", "text/html");
        });
        site_.Start();
        other_->Get("/cgi-bin/gts/time5a.pr", [this](const httplib::Request& req, httplib::Response& res) {
            query_ = req.get_param_value("a");
            res.set_content(timeBody_, "text/plain");
        });
        other_->Get("/", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(" 203.0.113.7\n", "text/plain");
        });
        other_->Get(R"(/xml/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            geoPath_ = req.path;
            res.set_content("<r><query><s>ok</s><c>Land</c><code>XY</code></query></r>", "text/xml");
        });
        other_.Start();
        // The settings are overridden only once both servers are running, because the addresses
        // come from base(). The look-ups find the local servers through these settings alone.
        services::ServiceSettings s = services::ServiceSettings::Get();
        s.timeSiteUrl = site_.base() + "/";
        s.timeServiceUrl = other_.base();
        s.ipEchoUrl = other_.base();
        s.geoServiceUrl = other_.base();
        services::ServiceSettings::Override(s);
    }
    // Turns the callback into a return value by pumping engine frames until it has run. An empty
    // optional means no answer came at all, which differs from an answer of kMinDateTime.
    std::optional<NetworkManager::DateTime> Time() {
        std::optional<NetworkManager::DateTime> got;
        NetworkManager::GetTimeAsync([&](NetworkManager::DateTime t) { got = t; });
        PumpUntil(*eng_, [&] { return got.has_value(); });
        return got;
    }
    // Does for text callbacks what Time() does for dates. Comparing its result with "" therefore
    // also proves that the callback ran: an empty optional is not equal to an empty string.
    std::optional<std::string> Text(std::function<void(std::function<void(const std::string&)>)> call) {
        std::optional<std::string> got;
        call([&](const std::string& s) { got = s; });
        PumpUntil(*eng_, [&] { return got.has_value(); });
        return got;
    }
    static long long Ms(NetworkManager::DateTime t) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    }

    MainRoadEngine eng_;
    LocalServer site_, other_;
    // Atomic because httplib runs the handler on a server thread while the test thread sets the
    // status.
    std::atomic<int> siteStatus_{200};
    std::string siteDate_ = "Tue, 07 Jun 2022 12:00:00 GMT";
    // Half a second later than siteDate_: 1654603200500 ms against 1654603200 s. The difference
    // shows which of the two sources answered.
    std::string timeBody_ = "t=1654603200500";
    std::string agent_, accept_, query_, geoPath_;
};

TEST_F(NetworkManagerTest, TimeFromTheDateHeaderElseFromTheTimeService) {
    auto t = Time();
    ASSERT_TRUE(t);
    EXPECT_EQ(std::chrono::system_clock::to_time_t(*t), 1654603200);
    EXPECT_EQ(agent_, NetworkManager::kUserAgent);
    EXPECT_EQ(accept_, NetworkManager::kAccept);

    siteStatus_ = 302;  // not followed: the second source answers
    t = Time();
    ASSERT_TRUE(t);
    EXPECT_EQ(Ms(*t), 1654603200500);
    EXPECT_EQ(query_, "1");

    // The site still answers 302, so the time service is asked again. Its body is no number now,
    // and the callback gets kMinDateTime instead of being dropped.
    timeBody_ = "t=soon";
    t = Time();
    ASSERT_TRUE(t);
    EXPECT_EQ(*t, NetworkManager::kMinDateTime);

    siteStatus_ = 200;
    // The weekday and GMT are missing, so the header does not parse. timeBody_ is still "t=soon",
    // so the second source has no usable time to offer either.
    siteDate_ = "07 Jun 2022 12:00:00";
    t = Time();
    ASSERT_TRUE(t);
    EXPECT_EQ(*t, NetworkManager::kMinDateTime);

    // A site that cannot be reached must still end in a callback, or Time() would come back empty
    // and the ASSERT below would fail.
    site_.Stop();
    t = Time();
    ASSERT_TRUE(t);
    EXPECT_EQ(*t, NetworkManager::kMinDateTime);
}

TEST_F(NetworkManagerTest, AddressAndLocationLookUps) {
    EXPECT_EQ(Text([](auto cb) { NetworkManager::GetIP(cb); }), " 203.0.113.7\n");  // untrimmed
    // The location is the third child of query in the reply: s, c, then code, which holds XY.
    EXPECT_EQ(Text([](auto cb) { NetworkManager::GetLocationCode("203.0.113.7", cb); }), "XY");
    EXPECT_EQ(geoPath_, "/xml/203.0.113.7");
    geoPath_.clear();
    // Anything but an address literal stays out of the request path.
    EXPECT_EQ(Text([](auto cb) { NetworkManager::GetLocationCode("../admin?x=1", cb); }), "");
    // The path was cleared just before, so an empty string here proves that the server saw no
    // location request.
    EXPECT_TRUE(geoPath_.empty());
    // With the server gone, both look-ups must report failure as an empty string through the
    // callback and not stay silent.
    other_.Stop();
    EXPECT_EQ(Text([](auto cb) { NetworkManager::GetIP(cb); }), "");
    EXPECT_EQ(Text([](auto cb) { NetworkManager::GetLocationCode("203.0.113.7", cb); }), "");
}

// Two independent gates are checked here. Asking a gate that is open returns true and closes it
// for one period, while GetAdState_Test only looks.
TEST(TimeMgrGates, OpenAtMostOncePerPeriod) {
    testing_support::TestEngine eng;
    eng.AddContent("scenes/empty.json", R"({"name":"empty","roots":[]})");
    eng->Start("empty");
    engine::Object* o = engine::Object::Create("TimeMgr");
    o->AddComponent<TimeMgr>();
    eng->Frame(1.f / 30);
    TimeMgr* g = TimeMgr::Instance();
    ASSERT_TRUE(g);

    EXPECT_TRUE(g->GetAdState());
    EXPECT_FALSE(g->GetAdState());  // same frame
    eng->Step(1.f);
    // Looking at a closed gate gives false, and neither that look nor the refused calls around it
    // may push the next opening further away.
    EXPECT_FALSE(g->GetAdState_Test());
    EXPECT_FALSE(g->GetAdState());
    eng->Step(1.f);
    EXPECT_FALSE(g->GetAdState());
    // 1 + 1 + 598.5 makes 600.5 s since the gate was taken. Had the refused calls restarted the
    // period, it would still be closed here.
    eng->Step(598.5f);
    EXPECT_TRUE(g->GetAdState_Test());
    EXPECT_TRUE(g->GetAdState_Test());  // looking changes nothing
    EXPECT_TRUE(g->GetAdState());

    // This gate opens although the ad gate was taken a moment ago, so the two do not share a
    // timer.
    EXPECT_TRUE(g->IsTimeOver());
    EXPECT_FALSE(g->IsTimeOver());
    eng->Step(179.f);
    EXPECT_FALSE(g->IsTimeOver());
    // 179 + 1.5 makes 180.5 s since the gate was taken: closed at 179 s, open now, in spite of the
    // refused call between.
    eng->Step(1.5f);
    EXPECT_TRUE(g->IsTimeOver());
}

}  // namespace
