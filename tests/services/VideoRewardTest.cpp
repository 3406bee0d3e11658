/*
 * Checks what the player gets for watching videos: hints from the hint viewer, from the
 * watch-video panel and from the free-hint widget, and the notice that opens once. Each test runs
 * on bundled content with an ad service whose videos last one second. A click asks for a video,
 * frames are run until it has closed and the reward has arrived, and then hint count, labels and
 * prefs are compared. The prefs carry the state between steps: the number of counted videos, the
 * remaining seconds and the notice already shown.
 */
#include <string>

#include "AdFixture.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "platform/engine/App.h"
#include "platform/engine/Prefs.h"
#include "platform/ui/Graphic.h"
#include "services/VideoReward.h"
#include "ui/otherInfo.h"

using engine::Object;
using engine::Prefs;
using platform::sdk::AdSdk;

namespace {

// The bundled content (panel templates, text tables) with the ad service and
// the canvas the shared panels open under.
class Rewards : public ::testing::Test {
protected:
    testing_support::TestEngine app{testing_support::BundledContent()};
    AD::ADManager* manager = nullptr;

    void SetUp() override {
        // The canvas and its Root must exist first, because panels and widgets are placed under
        // Canvas_ui/Root.
        Object::Create("Root", Object::Create("Canvas_ui"));
        AdSdk::SetPlaySeconds(1);
        manager = adtest::MakeAdService();
        // One second of frames gives the ad service time to get its first video ready before a
        // test clicks.
        Run(1);
    }
    void Run(float seconds) {
        // Runs frames of 0.02 s, so one second is 50 frames. The small margin is needed because
        // the float sum can end just below the target, which would add a 51st frame.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) app->Frame(0.02f);
    }
    // Watches a whole video (ready, shown, rewarded, closed, reloaded).
    void Watch() { Run(2); }
    static std::string TextOf(Object* o) {
        auto* t = o ? o->GetComponent<ui::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
};

TEST_F(Rewards, HintViewerVideosPayThreeTwoOneThenOneForEver) {
    const int start = GameManager::getTipsCount();
    int expected = start;
    for (int pay : {3, 2, 1, 1, 1}) {
        // Calls the reward directly without playing an ad. Over five calls the player gets 3 + 2 +
        // 1 + 1 + 1 = 8 hints.
        VideoReward::helpPanelReward();
        expected += pay;
        EXPECT_EQ(GameManager::getTipsCount(), expected);
    }
    EXPECT_EQ(Prefs::GetInt("videoCount", 0), 5);
    // The stored payment goes down to 1 and stays there, so later calls keep paying one hint and
    // never zero.
    EXPECT_EQ(Prefs::GetInt("helpPanelTipCount", 0), 1);
}

TEST_F(Rewards, WatchVideoPanelPaysOnEverySecondWatchFromAFreshInstall) {
    GameManager::showSDPanel();
    Run(0.1f);
    adShowPanel* panel = adShowPanel::instance.lock();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(PanelManager::isUiShow);
    // Builds the expected label from the same text table entries the panel uses, with the count
    // between them, so the test does not depend on the wording.
    const auto times = [&](int n) { return otherInfo::getInfo(337) + std::to_string(n) + otherInfo::getInfo(338); };
    EXPECT_EQ(TextOf(panel->timesText->object()), times(2));
    EXPECT_EQ(TextOf(panel->myGold->object()), "0");

    const int tips = GameManager::getTipsCount();
    struct Step {
        int shown;
        // The total since the panel opened, not the payment of this watch: 1 after the first,
        // still 1 after the second, 2 after the third.
        int paid;
    };
    // Stored 2 -> pays at once, then 1 -> nothing, then pays and back to 2.
    for (const Step& s : {Step{2, 1}, Step{1, 1}, Step{2, 2}}) {
        panel->Click(panel->lookVedioBtn.lock());
        Watch();
        EXPECT_EQ(TextOf(panel->timesText->object()), times(s.shown));
        EXPECT_EQ(GameManager::getTipsCount(), tips + s.paid);
    }
    EXPECT_EQ(Prefs::GetInt("videoCount", 0), 0) << "the panel's videos are not counted";

    GameManager::setGoldCount(25);
    // No frame runs between setting the gold and reading the label, so the display is updated
    // straight from the change callback.
    EXPECT_EQ(TextOf(panel->myGold->object()), "25");
    panel->Click(panel->close.lock());
    Run(0.1f);
    EXPECT_FALSE(adShowPanel::instance);
    EXPECT_FALSE(PanelManager::isUiShow);
    // An entry left in the list would be called at the next gold change after its label is gone.
    EXPECT_EQ(GameManager::GetInstance()->goldChangeCall.size(), 0u) << "the gold display left with the panel";
}

class FreeTipWidget : public Rewards {
protected:
    getTipScript* widget = nullptr;
    Object *getTip = nullptr, *get3Tips = nullptr, *time = nullptr;

    // All fields are filled in before the next frame runs, so the widget's first tick already
    // finds its buttons, its label and the countdown length.
    void Make(int seconds) {
        Object* root = Object::Create("freeTip", Object::Find("Canvas_ui/Root"));
        getTip = Object::Create("getTip", root);
        get3Tips = Object::Create("get3Tips", root);
        time = Object::Create("time", root);
        time->AddComponent<ui::Text>();
        widget = root->AddComponent<getTipScript>();
        widget->getTip = getTip;
        widget->get3Tips = get3Tips;
        widget->timeText = time->GetComponent<ui::Text>();
        widget->getTipTime = seconds;
    }
};

TEST_F(FreeTipWidget, CountdownGoesOnFromTheSavedSecondsAndShowsMinutes) {
    // The saved 125 s win over the length of 300 passed to Make. The first tick leaves 124, shown
    // as 2:04, and one second later 123 is both shown and saved.
    Prefs::SetInt("tipTime", 125);
    Make(300);
    Run(0.05f);
    EXPECT_EQ(TextOf(time), "2:04") << "one tick at the start";
    Run(1);
    EXPECT_EQ(TextOf(time), "2:03");
    EXPECT_EQ(Prefs::GetInt("tipTime", 0), 123);
    EXPECT_FALSE(widget->canGetTip);
    // 69 s is one minute and nine seconds; the seconds are padded to two digits, or this would
    // read 1:9.
    EXPECT_EQ(getTipScript::FormatTime(69), "1:09");
    EXPECT_EQ(getTipScript::FormatTime(600), "10:00");
}

TEST_F(FreeTipWidget, OneHintButtonPaysWithoutCountingTheVideoAndRestarts) {
    Make(2);
    // A countdown of 2 needs a few one-second ticks to pass 0, and 3.1 s covers them with some
    // room.
    Run(3.1f);
    ASSERT_TRUE(widget->canGetTip);
    EXPECT_EQ(TextOf(time), "Free Tips+1");
    const int tips = GameManager::getTipsCount();
    widget->click(getTip);
    EXPECT_FALSE(widget->canGetTip);
    widget->click(getTip);  // dead until the reward
    Watch();
    EXPECT_EQ(GameManager::getTipsCount(), tips + 1);
    EXPECT_EQ(Prefs::GetInt("videoCount", 0), 0);
    // A single show proves that the second click was ignored and not queued behind the first.
    EXPECT_EQ(AdSdk::videoShows(), 1);
    EXPECT_FALSE(widget->canGetTip) << "counting again";
    Run(2);
    EXPECT_TRUE(widget->canGetTip);

    widget->click(get3Tips);
    Watch();
    // 1 + 3 = 4. The three-hint button finds no counted video yet and pays the full three, since
    // the one-hint video did not raise the count.
    EXPECT_EQ(GameManager::getTipsCount(), tips + 4);
    EXPECT_EQ(Prefs::GetInt("videoCount", 0), 1);
}

TEST_F(FreeTipWidget, PastTwentyPaidVideosTheThreeHintButtonOnlyKillsBoth) {
    Prefs::SetInt("videoCount", 21);
    Make(0);
    Run(0.1f);
    ASSERT_TRUE(widget->canGetTip) << "a countdown at 0 is ready on its first tick";
    // Past the limit this click plays no video but still clears canGetTip, so the click on the
    // other button right after it does nothing either.
    widget->click(get3Tips);
    widget->click(getTip);
    Run(3);
    EXPECT_EQ(AdSdk::videoShows(), 0);
    EXPECT_FALSE(widget->canGetTip);
}

TEST_F(FreeTipWidget, ARefusedVideoLeavesTheButtonsDead) {
    Make(0);
    Run(0.1f);
    // The first video was loaded during SetUp, so the new outcome does not stop it from being
    // shown.
    AdSdk::SetVideoOutcome(platform::sdk::VideoOutcome::FailLoad);
    widget->click(getTip);  // the ad is still ready: shown, then fails to play
    Run(3);
    widget->click(get3Tips);
    Run(3);
    // Only a reward starts the countdown again. Without one the flag stays false, and the second
    // click finds the buttons dead.
    EXPECT_FALSE(widget->canGetTip);
    // 2 is the count a fresh install starts with, so nothing was paid.
    EXPECT_EQ(GameManager::getTipsCount(), 2);
}

TEST(FreeTipLabel, DependsOnTheSystemLanguageOnly) {
    testing_support::TestEngine app;
    struct Case {
        engine::SystemLanguage lang;
        const char* label;
    };
    for (const Case& c : {Case{engine::SystemLanguage::ChineseSimplified, "免费提示+1"},
                          Case{engine::SystemLanguage::ChineseTraditional, "免费提示+1"},
                          Case{engine::SystemLanguage::Japanese, "無料ヒント+1"},
                          Case{engine::SystemLanguage::Korean, "Free Tips+1"},
                          Case{engine::SystemLanguage::English, "Free Tips+1"}}) {
        engine::App::SetSystemLanguage(c.lang);
        // Both Chinese variants share one label and Japanese has its own. Korean has none and gets
        // the English text.
        EXPECT_EQ(getTipScript::FreeLabel(), c.label);
    }
}

TEST_F(Rewards, AdNoticeOpensOncePerInstall) {
    // The second round adds a new hook in the same install. It finds showADTip already set to 1
    // and opens nothing.
    for (int i = 0; i < 2; ++i) {
        Object::Create("hook")->AddComponent<showADTip>();
        Run(0.1f);
    }
    int open = 0;
    // Counts the open notices under Root and skips objects already marked for destruction, which
    // can still be listed as children.
    for (Object* c : Object::Find("Canvas_ui/Root")->Children())
        if (!c->destroying() && c->GetComponent<adTip>()) ++open;
    EXPECT_EQ(open, 1);
    EXPECT_EQ(Prefs::GetInt("showADTip", 0), 1);
}

}  // namespace
