// The version check and the more-games list against a local config server, the
// links they open, and the agreement panel.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "core/GameManager.h"
#include "core/PrefKeys.h"
#include "platform/engine/App.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Resources.h"
#include "platform/sdk/HostBridge.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "services/Agreement.h"
#include "services/MoreGameManager.h"
#include "services/ServicePanels.h"
#include "services/ServiceSettings.h"
#include "services/VersionCheckManager.h"
#include "support/LocalServer.h"
#include "support/MainRoadEngine.h"

using engine::Object;
using testing_support::LocalServer;
using testing_support::MainRoadEngine;
using testing_support::PumpUntil;

namespace {

// The length is given explicitly because the data contains zero bytes, at which a plain C string
// would end. It has to change together with the bytes.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x03\x08\x06\x00"
    "\x00\x00\xb9\xea\xde\x81\x00\x00\x00\x0e\x49\x44\x41\x54\x78\x9c\x63\xf8\x0f\x05\x0c\x18\x0c\x00\x42\xe6\x17"
    "\xe9\x3b\xe2\x57\xe4\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    69);

// Serves the version file, the games list and the icons from a local server and points the service
// settings at it. The handlers run outside the test's thread, so the log of requested paths is
// guarded by the mutex. Tests choose the replies by setting versionFile_, listFile_ and listFails_
// before they trigger a request.
class ConfigServer : public ::testing::Test {
protected:
    ConfigServer() : eng_("home") {
        // Logs the v parameter along with the path, so that a test can check the whole request.
        server_->Get(R"(/android_updata/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mu_);
            paths_.push_back(req.path + "?v=" + req.get_param_value("v"));
            res.set_content(versionFile_, "text/plain");
        });
        server_->Get(R"(/more/config.txt)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mu_);
            paths_.push_back(req.path);
            if (listFails_) res.status = 500;
            else res.set_content(listFile_, "text/plain");
        });
        server_->Get(R"(/more/(\d+)\.PNG)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mu_);
            paths_.push_back(req.path);
            // Game 3 gets text under a picture's name: the download succeeds and the decoding
            // fails, which is a different case from a missing file.
            if (req.matches[1] == "3") res.set_content("not a picture", "text/plain");
            else res.set_content(kPng, "image/png");
        });
        // All routes are registered before the server starts, and its address is read only
        // afterwards.
        server_.Start();
        // Starts from the current settings and changes three fields, so everything else keeps its
        // loaded value.
        services::ServiceSettings s = services::ServiceSettings::Get();
        s.updataURL = server_.base() + "/android_updata/";
        s.MoreGameURL = server_.base() + "/more/";
        s.trustedLinkHosts = {"studio.example"};
        services::ServiceSettings::Override(s);
    }
    size_t Hits() {
        std::lock_guard<std::mutex> lock(mu_);
        return paths_.size();
    }
    // Update prompts open under the UI root (the panel stack renames them).
    std::vector<Object*> Panels(const char*) {
        // The name argument is ignored: a prompt is recognised by its component. Only direct
        // children of the root are searched, panels already being destroyed are left out, and a
        // missing root gives an empty list.
        std::vector<Object*> out;
        Object* root = Object::Find("Canvas_ui/Root");
        for (int i = 0; root && i < root->childCount(); ++i)
            if (Object* c = root->GetChild(i); c->GetComponent<upDataPanel>() && !c->destroying()) out.push_back(c);
        return out;
    }

    MainRoadEngine eng_;
    LocalServer server_;
    std::mutex mu_;
    std::vector<std::string> paths_;
    std::string versionFile_;
    std::string listFile_;
    // Atomic because the test sets it while the list handler may read it on another thread.
    std::atomic<bool> listFails_{false};
};

TEST_F(ConfigServer, VersionFileTable) {
    VersionCheckManager* v = VersionCheckManager::GetInstance();
    // The manager gets a frame before the first message, which reaches it by its object's name.
    eng_->Frame(1.f / 30);
    // Here host is the installed version, download tells whether the file is requested at all, and
    // prompt whether a panel opens. A prompt needs a higher number on the first line and a link on
    // the second. Blanks and a carriage return around the number are accepted, so " 13 " beats 11,
    // while equal versions, "twelve" or a missing link open nothing. An installed version that is
    // not a number, such as "11a", stops the check before any request.
    struct Case {
        const char* file;
        const char* host;
        bool download, prompt;
    } cases[] = {
        {"12\nhttps://studio.example/new.apk\n", "11", true, true},
        {"12\nhttps://studio.example/new.apk", "12", true, false},
        {" 13 \r\nhttps://studio.example/new.apk", "11", true, true},
        {"twelve\nhttps://studio.example/new.apk", "11", true, false},
        {"12", "11", true, false},
        {"12\nhttps://studio.example/new.apk", "11a", false, false},
    };
    for (const auto& c : cases) {
        // Removes the previous row's prompt at once, so the count below belongs to this row alone.
        for (Object* p : Panels("upDataPanel")) Object::DestroyImmediate(p);
        versionFile_ = c.file;
        const size_t before = Hits();
        // The host answers "getVersion" by a message to the manager's object.
        platform::sdk::HostBridge::PostToGame("VersionCheckManager", "onReqGetVersion", c.host);
        // The result is not asserted, because the "11a" row makes no request and waits until the
        // limit. For the others, a hit alone is not enough: the reply must also have been taken
        // in, hence the test on pending.
        PumpUntil(*eng_, [&] { return Hits() > before && platform::net::HttpClient::pending() == 0; }, 60);
        eng_->Frame(1.f / 30);
        EXPECT_EQ(Hits() > before, c.download) << c.file << " / " << c.host;
        EXPECT_EQ(Panels("upDataPanel").size(), c.prompt ? 1u : 0u) << c.file << " / " << c.host;
    }
    {
        std::lock_guard<std::mutex> lock(mu_);
        ASSERT_FALSE(paths_.empty());
        EXPECT_EQ(paths_[0].rfind("/android_updata/627.txt?v=", 0), 0u) << paths_[0];
        // Only the length of the v value is checked, 14 characters, not its content.
        EXPECT_EQ(paths_[0].size(), std::string("/android_updata/627.txt?v=").size() + 14);
    }

    // The prompt's message, and its ok button opens the trimmed link.
    for (Object* p : Panels("upDataPanel")) Object::DestroyImmediate(p);
    // The blanks around the link have to be gone from the address that the button opens.
    versionFile_ = "12\n  https://studio.example/new.apk  \n";
    platform::sdk::HostBridge::PostToGame("VersionCheckManager", "onReqGetVersion", "11");
    ASSERT_TRUE(PumpUntil(*eng_, [&] { return !Panels("upDataPanel").empty(); }));
    Object* prompt = Panels("upDataPanel")[0];
    EXPECT_EQ(prompt->FindChild("root/message")->GetComponent<ui::Text>()->text(), "当前版本：11-->最新版本：12");
    eng_->Step(0.5f);
    ui::EventSystem::ExecutePointerClick(prompt->FindChild("root/ok"));
    EXPECT_EQ(engine::App::lastOpenedURL(), "https://studio.example/new.apk");
    eng_->Step(0.5f);
    EXPECT_TRUE(Panels("upDataPanel").empty());
    (void)v;
}

TEST_F(ConfigServer, UpdateLinkOutsideTheTrustedHostsIsNotOpened) {
    VersionCheckManager* v = VersionCheckManager::GetInstance();
    // Each link breaks one rule: the trusted host without https, https with a host not on the
    // list, and a file address. An update link opens only if both scheme and host are right.
    for (const char* link : {"http://studio.example/new.apk", "https://evil.example/new.apk", "file:///x.apk"}) {
        for (Object* p : Panels("upDataPanel")) Object::DestroyImmediate(p);
        // The versions and the link are set by hand and the panel is created directly, so the
        // server plays no part.
        v->Version = 1;
        v->NewVersion = 2;
        v->updataURL = link;
        // Puts a known value in lastOpenedURL. If it is still there after the click, nothing was
        // opened.
        engine::App::OpenURL("about:blank");
        Object* prompt = engine::Resources::Instantiate("Prefabs/public/upDataPanel", Object::Find("Canvas_ui/Root"));
        eng_->Step(0.5f);
        ui::EventSystem::ExecutePointerClick(prompt->FindChild("root/ok"));
        EXPECT_EQ(engine::App::lastOpenedURL(), "about:blank") << link;
    }
}

TEST_F(ConfigServer, MoreGamesListIconsAndPanel) {
    // Each line holds a link, an index and a game number, separated by bars. The index is the key
    // of urlList and names the icon file, and the number lets the game leave itself out.
    listFile_ =
        "https://studio.example/g1|1|101\r\n"
        "https://studio.example/self|2|627\r\n"   // this game
        "https://studio.example/g3|3|103\r\n"     // its icon is broken
        "short|4\r\n"
        "https://studio.example/dup|1|105\r\n"    // repeated index
        "https://studio.example/g7|7|107\r\n"     // an index beyond the icon count
        "https://studio.example/gx|../x|108\r\n";  // not a number: no icon asked
    MoreGameManager* m = MoreGameManager::GetInstance();
    eng_->Frame(1.f / 30);
    std::vector<bool> first, second;
    // Both calls come before any frame is run, so the first download is still open when the second
    // listener arrives.
    m->DownLoadConfig([&](bool ok) { first.push_back(ok); });
    m->DownLoadConfig([&](bool ok) { second.push_back(ok); });  // replaces the first
    ASSERT_TRUE(PumpUntil(*eng_, [&] { return !second.empty(); }));
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<bool>{true});
    // Four of the seven lines remain. This game's own line and the short one are skipped, and for
    // the repeated index 1 the first link wins. A broken or unrequested icon does not remove its
    // link.
    EXPECT_EQ(m->urlList, (std::map<std::string, std::string>{
                              {"1", "https://studio.example/g1"}, {"3", "https://studio.example/g3"},
                              {"7", "https://studio.example/g7"}, {"../x", "https://studio.example/gx"}}));
    EXPECT_EQ(m->iconInfo.size(), 2u);  // 1 and 7; the broken one is left out
    EXPECT_TRUE(m->iconInfo.count(7));
    EXPECT_EQ(m->iconInfo[1]->width, 2);
    {
        std::lock_guard<std::mutex> lock(mu_);
        // The index "../x" is kept as a key but must never end up in a request path.
        for (const std::string& p : paths_) EXPECT_EQ(p.find(".."), std::string::npos) << p;
    }

    // Held: the next listener is answered at once, without a download.
    const size_t hits = Hits();
    std::vector<bool> third;
    m->DownLoadConfig([&](bool ok) { third.push_back(ok); });
    // The answer comes inside the call itself, so no frames are pumped here.
    EXPECT_EQ(third, std::vector<bool>{true});
    EXPECT_EQ(Hits(), hits);

    Object* panel = engine::Resources::Instantiate("Prefabs/public/moreGamePanel", Object::Find("Canvas_ui/Root"));
    Object* content = panel->FindChild("root/Scroll View/Viewport/Content");
    // Only games with an icon show, and only indices below icons + 2 (here 4):
    // 3 has no icon, 7 is past the table. The width counts every link.
    ASSERT_EQ(content->childCount(), 1);
    EXPECT_EQ(content->GetChild(0)->GetChild(0)->name(), "1");
    // The width is 620 for each of the four links, although only one entry is visible.
    EXPECT_FLOAT_EQ(content->sizeDelta().x, 620.f * 4);

    Object* image = content->GetChild(0)->FindChild("1");
    ui::EventSystem::ExecutePointerClick(image);
    EXPECT_EQ(engine::App::lastOpenedURL(), "https://studio.example/g1");
    // Without this reset the last check would pass on the address left by the first click.
    engine::App::OpenURL("about:blank");
    ui::EventSystem::ExecutePointerClick(image->FindChild("goto"));
    EXPECT_EQ(engine::App::lastOpenedURL(), "https://studio.example/g1");
}

TEST_F(ConfigServer, ListLineEndsAndFailures) {
    // These managers are plain local objects fed through ParseList, so no server or frame is
    // involved.
    MoreGameManager m1;
    m1.ParseList("https://studio.example/a|1|101\nhttps://studio.example/b|2|102\n");
    MoreGameManager m2;
    m2.ParseList("https://studio.example/a|1|101\r\nhttps://studio.example/b|2|102");
    // The first text ends with a line break and the second has carriage returns and no final
    // break. Equal maps show that neither adds an entry, loses the last line or leaves a stray
    // character in a link.
    EXPECT_EQ(m1.urlList, m2.urlList);
    EXPECT_EQ(m1.urlList.size(), 2u);

    // From here on the server answers the list request with status 500.
    listFails_ = true;
    MoreGameManager* m = MoreGameManager::GetInstance();
    std::vector<bool> got;
    m->DownLoadConfig([&](bool ok) { got.push_back(ok); });
    ASSERT_TRUE(PumpUntil(*eng_, [&] { return !got.empty(); }));
    // A failure is reported to the listener, exactly once, so a caller is not left waiting.
    EXPECT_EQ(got, std::vector<bool>{false});
    EXPECT_FALSE(m->isHaveInfo);
}

TEST(AgreementPanel, AgreeDisagreeAndLinks) {
    MainRoadEngine eng("home");
    Object* panel = engine::Resources::Instantiate("Prefabs/public/AgreementPanel", Object::Find("Canvas_ui/Root"));
    eng->Frame(1.f / 30);
    // Presses the button component directly, without going through a pointer event.
    auto press = [&](const char* path) { panel->FindChild(path)->GetComponent<ui::Button>()->Press(); };
    press("root/xieYi");
    EXPECT_EQ(engine::App::lastOpenedURL(), services::ServiceSettings::Get().agreementUrl);
    press("root/yinSi");
    EXPECT_EQ(engine::App::lastOpenedURL(), services::ServiceSettings::Get().privacyUrl);
    // Keeps the comparison above from passing merely because both addresses are empty.
    EXPECT_FALSE(services::ServiceSettings::Get().privacyUrl.empty());
    // Refusing only records the quit request here, so the panel is still usable and agreeing can
    // be tested next.
    press("root/agreeNot");
    EXPECT_TRUE(engine::App::quitRequested());
    press("root/agree");
    EXPECT_FALSE(panel->activeSelf());
    // The default is 0, so a choice that was never stored would fail this check.
    EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::isAgreement, 0), 1);
}

}  // namespace

namespace {

TEST(NoticePanels, RegionPromptAndNoNetworkNotice) {
    MainRoadEngine eng("home");
    // The link is a static field read by the panel, so it is set before the panel exists.
    GameManager::updata_apkURL = "https://studio.example/cn.apk";
    Object* china = engine::Resources::Instantiate("Prefabs/public/gotoChina", Object::Find("Canvas_ui/Root"));
    ASSERT_TRUE(china->GetComponent<gotoChina>());
    // The panel's root grows to full size over time; half a second is enough for its scale to
    // reach 1.
    eng->Step(0.5f);
    EXPECT_NEAR(china->FindChild("root")->localScale().x, 1, 1e-3);
    ui::EventSystem::ExecutePointerClick(china->FindChild("root/ok"));
    EXPECT_EQ(engine::App::lastOpenedURL(), "https://studio.example/cn.apk");
    // Has to be checked before the other button is clicked, since that one does request the quit.
    EXPECT_FALSE(engine::App::quitRequested());
    ui::EventSystem::ExecutePointerClick(china->FindChild("root/no"));
    EXPECT_TRUE(engine::App::quitRequested());

    Object* noNet = engine::Resources::Instantiate("Prefabs/public/NoNetPanel", Object::Find("Canvas_ui/Root"));
    ASSERT_TRUE(noNet->GetComponent<noNetPanel>());
    // No frame runs after the panel is created, so its texts must already be filled in when
    // Instantiate returns.
    EXPECT_EQ(noNet->FindChild("root/taitl")->GetComponent<ui::Text>()->text(), "No network");
    EXPECT_EQ(noNet->FindChild("root/leaveGame/Text")->GetComponent<ui::Text>()->text(), "Leave");
}

}  // namespace
