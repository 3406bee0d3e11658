// The verification screen against a real HTTPS service on 127.0.0.1, and its
// play window on an injected local clock.
#include "services/VerifiegMgr.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <mutex>

#include "core/PrefKeys.h"
#include "platform/engine/App.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Resources.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "services/LocalClock.h"
#include "services/ServiceSettings.h"
#include "support/LocalServer.h"
#include "support/MainRoadEngine.h"

using engine::Object;
using engine::Prefs;
using services::localClock::Make;
using testing_support::LocalServer;
using testing_support::MainRoadEngine;
using testing_support::PumpUntil;

namespace {

const char* kAdultId = "110105199003070017";  // born 1990-03-07
// Twelve years old on the fixture's date of 1 October 2022. The number passes the format check as
// well: its weighted sum is 67, 67 mod 11 is 1, and 12 - 1 = 11 wraps to the final 0.
const char* kMinorId = "110105201001010010";  // born 2010-01-01

// Opens the real verification panel against a local HTTPS server and a fixed clock. The server
// keeps each request body and its content type and answers with reply_, so a test chooses the
// verdict before pressing Commit and checks afterwards what was sent, which page shows and what
// was saved.
class VerifiegMgrTest : public ::testing::Test {
protected:
    VerifiegMgrTest() : eng_("home"), server_(/*https=*/true) {
        server_->Post(VerifiegMgr::kPath, [this](const httplib::Request& req, httplib::Response& res) {
            // The handler runs on a server thread while Posts() counts on the test thread, so both
            // take the lock before touching the lists.
            std::lock_guard<std::mutex> lock(mu_);
            bodies_.push_back(req.body);
            types_.push_back(req.get_header_value("Content-Type"));
            res.set_content(reply_, "application/json");
        });
        server_.Start();
        // Makes the client accept the local server's certificate. Without it the TLS handshake
        // would fail and each commit would end as a transport error.
        platform::net::HttpClient::SetCaFile(server_.certFile());
        // The settings must be overridden before the panel is created further down. A test that
        // changes the host later has to build a new panel.
        services::ServiceSettings s = services::ServiceSettings::Get();
        s.verifyHost = server_.base();
        s.verifyAppKey = "0123456789abcdef0123456789abcdef";
        services::ServiceSettings::Override(s);
        SetNow(Make(2022, 10, 1, 20, 30));  // a listed holiday, inside the window
        panel_ = engine::Resources::Instantiate("Prefabs/public/VerifiedPanel", Object::Find("Canvas_ui/Root"));
        mgr_ = panel_->GetComponent<VerifiegMgr>();
        // One frame lets the new component start before a test calls it.
        eng_->Frame(1.f / 30);
    }
    void SetNow(std::tm t) {
        now_ = t;
        // The clock returns now_ and does not run: stepping the engine moves game time, but the
        // local date changes only at the next SetNow.
        services::localClock::Set([this] { return now_; });
    }
    // SetText puts the text straight into the fields. Nothing is checked or sent until Commit is
    // pressed.
    void Enter(const std::string& name, const std::string& id) {
        Object* in = panel_->FindChild("Verified_Input");
        in->FindChild("InputName")->GetComponent<ui::InputField>()->SetText(name);
        in->FindChild("InputNumber")->GetComponent<ui::InputField>()->SetText(id);
    }
    bool Shown(const char* page) { return panel_->FindChild(page)->activeSelf(); }
    ui::Button* Commit() { return panel_->FindChild("Verified_Input/Commit")->GetComponent<ui::Button>(); }
    size_t Posts() {
        std::lock_guard<std::mutex> lock(mu_);
        return bodies_.size();
    }
    // A request id of 0 means that no request is running. The id is read before the press; if a
    // request is already under way, this only presses and does not wait. If the input is refused
    // nothing starts, the id stays 0 and the wait ends at once.
    void CommitAndWait() {
        const bool pending = mgr_->requestId() == 0;
        Commit()->Press();
        if (pending) PumpUntil(*eng_, [this] { return mgr_->requestId() == 0; });
    }

    MainRoadEngine eng_;
    LocalServer server_;
    std::mutex mu_;
    std::vector<std::string> bodies_, types_;
    // Code "1" means accepted, so tests that do not care about the verdict get a verified player.
    std::string reply_ = "{\"code\":\"1\",\"msg\":\"\",\"data\":\"\"}";
    std::tm now_{};
    Object* panel_ = nullptr;
    VerifiegMgr* mgr_ = nullptr;
};

TEST_F(VerifiegMgrTest, AdultIsVerifiedAndOnlyTheBirthDateIsKept) {
    mgr_->VerifiegStar();
    EXPECT_TRUE(Shown("Verified_Input"));
    Enter("张三", kAdultId);
    CommitAndWait();
    ASSERT_EQ(Posts(), 1u);
    EXPECT_EQ(types_[0], "application/json");
    // ordered_json keeps the members as they were sent. The plain json type sorts them by name,
    // which would make the order check below meaningless.
    auto body = nlohmann::ordered_json::parse(bodies_[0]);
    std::vector<std::string> keys;
    for (auto& [k, v] : body.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"appKey", "userId", "ai", "idNum", "name"}));
    EXPECT_EQ(body["appKey"], "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(body["idNum"], kAdultId);
    EXPECT_EQ(body["name"], "张三");

    EXPECT_TRUE(Shown("Verified_Success"));
    EXPECT_FALSE(Shown("Verified_Input"));
    EXPECT_TRUE(Commit()->interactable());
    EXPECT_EQ(Prefs::GetInt(PrefKeys::isFinish_Verifieg, 0), 1);
    // The date is the part of the number from character 7 to 14. It is all the age check needs
    // later, so the number and the name are not written to the prefs.
    EXPECT_EQ(Prefs::GetString(PrefKeys::verifieg_birth, ""), "19900307");
    EXPECT_FALSE(Prefs::HasKey(PrefKeys::verifieg_num));
    EXPECT_FALSE(Prefs::HasKey(PrefKeys::verifieg_name));

    // Entering again: an adult changes no page and starts no routine.
    mgr_->VerifiegStar();
    EXPECT_TRUE(Shown("Verified_Success"));
    // 0 means no routine is running: the play window applies to minors, so an adult needs no
    // repeated check.
    EXPECT_EQ(mgr_->timeOutRoutine(), 0);
}

TEST_F(VerifiegMgrTest, RefusalAndBadRepliesShowTheErrorPage) {
    mgr_->VerifiegStar();
    Enter("张三", kAdultId);
    // A proper refusal, a body that is no JSON and an empty body must all end alike: error page
    // shown, button usable, nothing marked as verified.
    for (const char* reply : {"{\"code\":\"0\",\"msg\":\"no\",\"data\":\"\"}", "<html>oops</html>", ""}) {
        reply_ = reply;
        // Goes back to the input page, because the round before left the error page open.
        mgr_->ShowVerifiegUI(panel_->FindChild("Verified_Input"));
        CommitAndWait();
        EXPECT_TRUE(Shown("Verified_Error")) << reply;
        EXPECT_TRUE(Commit()->interactable()) << reply;
        EXPECT_EQ(Prefs::GetInt(PrefKeys::isFinish_Verifieg, 0), 0) << reply;
    }
}

TEST_F(VerifiegMgrTest, InputChecksSendNothing) {
    mgr_->VerifiegStar();
    Enter("", kAdultId);
    Commit()->Press();
    EXPECT_TRUE(engine::Log::Contains("必须填写信息"));
    EXPECT_TRUE(panel_->FindChild("ErrorMes")->activeSelf());
    // The same number as kAdultId with 8 in place of the check digit 7, so the name is filled in
    // and only the checksum is wrong.
    Enter("张三", "110105199003070018");
    Commit()->Press();
    EXPECT_TRUE(engine::Log::Contains("请填写正确信息"));
    // Both presses were stopped on the device, so no request reached the server.
    EXPECT_EQ(Posts(), 0u);
    EXPECT_TRUE(Commit()->interactable());
    // The toast fades out over 2 s.
    eng_->Step(2.2f);
    EXPECT_FALSE(panel_->FindChild("ErrorMes")->activeSelf());
}

TEST_F(VerifiegMgrTest, TransportErrorLetsThePlayerRetry) {
    services::ServiceSettings s = services::ServiceSettings::Get();
    // Nothing is expected to listen on port 1, so the connection itself fails and no reply is ever
    // parsed.
    s.verifyHost = "https://127.0.0.1:1";
    services::ServiceSettings::Override(s);
    // The panel is built again so that it starts with the changed host; the fixture's panel was
    // created with the working one.
    Object::Destroy(panel_);
    panel_ = engine::Resources::Instantiate("Prefabs/public/VerifiedPanel", Object::Find("Canvas_ui/Root"));
    mgr_ = panel_->GetComponent<VerifiegMgr>();
    eng_->Frame(1.f / 30);
    mgr_->VerifiegStar();
    Enter("张三", kAdultId);
    Commit()->Press();
    // The button is dead while the request runs, which keeps a second press from sending the same
    // data twice. It must come back after the error, or the player could not retry.
    EXPECT_FALSE(Commit()->interactable());
    ASSERT_TRUE(PumpUntil(*eng_, [this] { return mgr_->requestId() == 0; }));
    EXPECT_TRUE(Commit()->interactable());
    // A failed connection is no verdict, so the input page stays with a message and the error page
    // for refusals is not used.
    EXPECT_TRUE(Shown("Verified_Input"));
    EXPECT_TRUE(panel_->FindChild("ErrorMes")->activeSelf());

    // A clear-text address is never used for names and numbers.
    mgr_->url = "http://127.0.0.1:" + std::to_string(server_.port()) + VerifiegMgr::kPath;
    Commit()->Press();
    eng_->Step(0.2f);
    EXPECT_EQ(Posts(), 0u);
    EXPECT_TRUE(Commit()->interactable());
}

TEST_F(VerifiegMgrTest, MinorPlaysInsideTheWindowUntilTheFirstCheckAfterTen) {
    mgr_->VerifiegStar();
    Enter("李四", kMinorId);
    CommitAndWait();
    // A minor is saved as verified in the same way as an adult. The age is worked out again from
    // this date when the play window is checked.
    EXPECT_EQ(Prefs::GetString(PrefKeys::verifieg_birth, ""), "20100101");
    // Inside the window the input page stays, with the time-out routine running.
    EXPECT_TRUE(Shown("Verified_Input"));
    EXPECT_NE(mgr_->timeOutRoutine(), 0);
    SetNow(Make(2022, 10, 1, 21, 59));
    // 61 s is just over a minute, enough for the routine to make its next check. The clock stays
    // at 21:59, which is still inside the window.
    eng_->Step(61.f);
    EXPECT_FALSE(Shown("Verified_TimeOut"));
    SetNow(Make(2022, 10, 1, 22, 0));
    // At 22:00 sharp the window is over, so its end does not belong to it. The page changes at the
    // next check, not at the moment the clock is set.
    eng_->Step(61.f);
    EXPECT_TRUE(Shown("Verified_TimeOut"));
    // The routine ends once it has shown the page, since nothing is left to watch.
    EXPECT_EQ(mgr_->timeOutRoutine(), 0);
    // The time-out page's button quits.
    panel_->FindChild("Verified_TimeOut/Quit")->GetComponent<ui::Button>()->Press();
    EXPECT_TRUE(engine::App::quitRequested());
}

// Minors may play from 20:00 up to but not including 22:00, on Fridays, weekends and listed
// holidays. The lists go before the weekday: Wednesday 5 October is open as a holiday, while
// Saturday 8 October is closed as a make-up workday.
TEST_F(VerifiegMgrTest, PlayWindowTable) {
    // Writing the prefs directly gives a verified minor without a request, so each row depends on
    // the clock alone.
    Prefs::SetInt(PrefKeys::isFinish_Verifieg, 1);
    Prefs::SetString(PrefKeys::verifieg_birth, "20100101");
    struct Case {
        std::tm now;
        bool timeOut;
    } cases[] = {
        {Make(2022, 6, 9, 20, 30), true},    // a Thursday, no holiday
        {Make(2022, 10, 1, 20, 30), false},  // listed holiday
        {Make(2022, 10, 5, 20, 0), false},   // listed holiday on a Wednesday
        {Make(2022, 10, 8, 20, 30), true},   // Saturday, listed make-up workday
        {Make(2022, 6, 10, 21, 59), false},  // Friday
        {Make(2022, 6, 10, 22, 0), true},    // Friday, past the window
        {Make(2022, 6, 12, 19, 59), true},   // Sunday, before the window
    };
    for (const auto& c : cases) {
        SetNow(c.now);
        // Resets the page first; otherwise a time-out page left by the row before would still show
        // in a row that expects none.
        mgr_->ShowVerifiegUI(panel_->FindChild("Verified_Input"));
        mgr_->VerifiegStar();
        eng_->Frame(1.f / 30);
        EXPECT_EQ(Shown("Verified_TimeOut"), c.timeOut) << services::localClock::Format(c.now, "%Y%m%d %H:%M");
    }
}

TEST_F(VerifiegMgrTest, OlderClearTextKeysAreReplacedByTheBirthDate) {
    Prefs::SetInt(PrefKeys::isFinish_Verifieg, 1);
    Prefs::SetString(PrefKeys::verifieg_name, "张三");
    Prefs::SetString(PrefKeys::verifieg_num, kAdultId);
    // Entering the screen does the conversion: the birth date is taken from the stored number,
    // then both old keys are removed. The player stays verified and need not type anything again.
    mgr_->VerifiegStar();
    EXPECT_FALSE(Prefs::HasKey(PrefKeys::verifieg_num));
    EXPECT_FALSE(Prefs::HasKey(PrefKeys::verifieg_name));
    EXPECT_EQ(Prefs::GetString(PrefKeys::verifieg_birth, ""), "19900307");
    // The date taken from the old number gives an adult, so the play window is not applied.
    EXPECT_FALSE(Shown("Verified_TimeOut"));
}

}  // namespace
