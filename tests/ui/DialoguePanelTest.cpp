/*
 * Checks the dialogue flow from request to callback: how long a line types, how a talk opens after
 * its delay, loads its lines and ends, and how a choice leads to a follow-up talk. Panels are
 * opened through GameManager, tapped by child name and advanced by Run. Callbacks append to a list
 * or raise a counter, which proves both their order and that they run once. The rest covers the
 * comma-separated lists kept in Prefs and an older talk panel with its own timing rules and its
 * own fixture.
 */
#include <string>
#include <vector>

#include "DialogueFixture.h"
#include "core/GameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Resources.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "support/TestEngine.h"
#include "ui/DialogCommon.h"
#include "ui/seleInfos.h"

using dialoguetest::Dialogue;

// ------------------------------------------------------------------ typing time

TEST(TypingTime, CountsUnitsLessColourPairsAndPauses) {
    // speed is seconds per counted unit. Units are UTF-16 code units less colour tag pairs and
    // pause marks: the first row gives (6 - 2) x 0.1 = 0.4 s. The ASCII comma is a pause like the
    // full-width marks, so the row with five letters and five marks counts 5. The ASCII question
    // mark is not: after a two-unit character it makes 2 + 1 = 3.
    struct Case {
        const char* text;
        float speed;
        float seconds;
    } cases[] = {
        // six characters, a full-width comma and exclamation mark
        {"你好，朋友！", 0.1f, 0.4f},
        // a colour tag pair is not typed: 8 characters, one pause
        {"<color=#ff0000>钥匙</color>藏在了屋里。", 0.05f, 0.35f},
        // the raw length would give 23 units more
        {"the <color=#00ff00>key</color>", 0.1f, 0.7f},
        // beyond the basic plane a character counts two UTF-16 units
        {"\xF0\x9F\x94\x91?", 1.f, 3.f},
        // only colour pairs are taken off; other tags count as they stand
        {"<b>hi</b>", 0.05f, 0.45f},
        {"a,b，c。d！e？", 1.f, 5.f},
        {"", 0.1f, 0.f},
        {"，。", 0.1f, 0.f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(dialogCommon::TypingSeconds(c.text, c.speed), c.seconds, 1e-5f) << c.text;
}

// ------------------------------------------------------------------ dialogue panel

class DialogueZh : public Dialogue {
protected:
    // The app has already booted in English by now, and the language is read at boot, hence the
    // restart. The canvases are made after it, in the new engine, and the base SetUp is not
    // called, so they are made once.
    void SetUp() override {
        app.lang = "zh";
        app.Restart();
        MakeCanvases();
    }
};

TEST_F(DialogueZh, LineTypesForItsCountedTimeThenShowsNext) {
    int ended = 0;
    GameManager::showTalk(4001, [&] { ++ended; }, "Canvas_talk/Root");
    // The panel opens 0.1 s after the request, so it exists now, still without its lines.
    Run(0.12f);
    readMessagePanel* p = Talk();
    ASSERT_NE(p, nullptr);
    // Taps before the lines are loaded do nothing.
    TapTalk("pass");
    Run(0.52f);
    EXPECT_EQ(ended, 0);
    ASSERT_EQ(p->talkList.size(), 4u);
    EXPECT_TRUE(p->object()->FindChild("info")->activeSelf());
    EXPECT_EQ(TextOf(p->object(), "info/pbj"), "酒保");
    // The portrait child is named after the speaker's number.
    EXPECT_TRUE(p->object()->FindChild("OtherTalkRoot/6")->activeSelf());

    // Line 1: 19 characters, 2 pauses, speed 0.05: 0.85 s.
    Run(0.76f);
    // The two checks fall on either side of the typing time: the next button must be hidden before
    // it is over and visible after.
    EXPECT_FALSE(p->object()->FindChild("next")->activeSelf());
    Run(0.14f);
    EXPECT_TRUE(p->object()->FindChild("next")->activeSelf());
    EXPECT_EQ(TextOf(p->object(), "info/Text"), "你终于醒了。这间屋子的门从外面锁上了。");

    // Line 3 holds a colour tag pair: 17 counted units, 0.85 s (raw length 42).
    TapTalk("next");
    TapTalk("quickOverTalkClick");
    TapTalk("next");
    Run(0.78f);
    EXPECT_FALSE(p->object()->FindChild("next")->activeSelf());
    EXPECT_EQ(TextOf(p->object(), "info/pbj"), "酒保");
    Run(0.1f);
    EXPECT_TRUE(p->object()->FindChild("next")->activeSelf());
    EXPECT_EQ(TextOf(p->object(), "info/Text"), "不知道。不过我看见他把<color=#ff0000>钥匙</color>藏在了屋里。");

    TapTalk("next");
    TapTalk("quickOverTalkClick");
    TapTalk("next");
    Run(0.05f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Talk(), nullptr);
}

TEST_F(Dialogue, PassEndsTheTalkAndCallsBackOnce) {
    int ended = 0;
    GameManager::showTalk(4001, [&] { ++ended; }, "Canvas_talk/Root");
    Run(0.7f);
    TapTalk("pass");
    Run(0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Talk(), nullptr);
    EXPECT_FALSE(GameManager::talkPanelOBJ);
    // Long enough for a leftover timer to fire; the callback must not run again.
    Run(1.f);
    EXPECT_EQ(ended, 1);
}

TEST_F(Dialogue, NewTalkClosesTheOpenOneWhoseCallbackRunsOnceFirst) {
    std::vector<std::string> order;
    GameManager::showTalk(4001, [&] { order.push_back("A"); }, "Canvas_talk/Root");
    Run(1.f);
    ASSERT_NE(Talk(), nullptr);
    GameManager::showTalk(4002, [&] { order.push_back("B"); }, "Canvas_talk/Root");
    // The first callback runs inside the second showTalk, before any frame.
    EXPECT_EQ(order, std::vector<std::string>{"A"});
    // The old panel is gone and the new one is still waiting for its 0.1 s; the next run takes the
    // total to 0.12 s and past it.
    Run(0.06f);
    EXPECT_EQ(Talk(), nullptr);
    Run(0.06f);
    readMessagePanel* p = Talk();
    ASSERT_NE(p, nullptr);
    Run(0.5f);
    ASSERT_EQ(p->talkList.size(), 1u);
    EXPECT_EQ(p->talkList[0], "6-0|The key? He stopped by the cabinet for a moment.");
    // The closed talk's own end no longer reaches A.
    TapTalk("pass");
    Run(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
}

TEST_F(Dialogue, TwoRequestsInsideTheDelayOpenOnePanel) {
    std::vector<std::string> order;
    GameManager::showTalk(4001, [&] { order.push_back("A"); }, "Canvas_talk/Root");
    Run(0.04f);
    // At 0.04 s the first talk is still waiting to open. Its panel never appears, but its callback
    // runs all the same.
    GameManager::showTalk(4003, [&] { order.push_back("B"); }, "Canvas_talk/Root");
    EXPECT_EQ(order, std::vector<std::string>{"A"});
    Run(0.7f);
    ASSERT_EQ(Open("Canvas_talk/Root").size(), 1u);
    readMessagePanel* p = Talk();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->talkList.size(), 1u);
    EXPECT_EQ(p->talkList[0], "6-0|He left that note behind. There seem to be numbers on it.");
    TapTalk("pass");
    Run(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
}

TEST_F(Dialogue, TalkUnderAMissingRootStillEndsWithALogLine) {
    int ended = 0;
    GameManager::showTalk(4001, [&] { ++ended; }, "Canvas_none/Root");
    Run(0.12f);
    // A caller waiting for the end of the talk is not left hanging: the callback runs once
    // although no panel could open, and the log names the missing root.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(engine::Log::Contains("Canvas_none/Root"));
    EXPECT_EQ(Talk(), nullptr);
    Run(1.f);
    EXPECT_EQ(ended, 1);
}

TEST_F(Dialogue, TalkWithoutLinesEndsAtOnce) {
    int ended = 0;
    GameManager::showTalk(987654, [&] { ++ended; }, "Canvas_talk/Root");
    // Covers the opening delay and the loading of the lines; the talk then ends without a tap.
    Run(0.8f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Talk(), nullptr);
}

TEST(TalkLine, SplitsSpeakerAndText) {
    struct Case {
        const char* line;
        int speaker;
        const char* text;
    } cases[] = {
        {"6-0|你好", 6, "你好"},
        {"12-3-x|a|b", 12, "a"},
        {"3|no dash", 3, "no dash"},
        {"x-1|bad id", -1, "bad id"},
        {"no bar at all", -1, "no bar at all"},
    };
    for (const auto& c : cases) {
        // Starts at 0, so the -1 expected for a bad or absent id has to be written by the call.
        // The speaker is the number before the first dash or bar, and the text is the piece
        // between the first and second bar: "12-3-x|a|b" gives 12 and "a". Without a bar the whole
        // line is the text.
        int s = 0;
        std::string t;
        readMessagePanel::SplitLine(c.line, s, t);
        EXPECT_EQ(s, c.speaker) << c.line;
        EXPECT_EQ(t, c.text) << c.line;
    }
}

// ------------------------------------------------------------------ choice panel

TEST_F(Dialogue, ChoiceReportsItsIndexThenItsFollowUpTalkOpens) {
    std::vector<std::string> order;
    // The last argument is the number of options shown. Unlike a talk, the choice panel is there
    // at once, with no frame run.
    GameManager::showSele(4001, [&](int i) { order.push_back("chose " + std::to_string(i)); }, 3);
    readSeleInfoPanel* s = Sele();
    ASSERT_NE(s, nullptr);
    engine::Object* info = s->object()->FindChild("info");
    EXPECT_TRUE(info->FindChild("3")->activeSelf());
    EXPECT_FALSE(info->FindChild("4")->activeSelf());
    EXPECT_EQ(TextOf(info, "2/Text"), "Ask about the note");

    s->SeleClick(info->FindChild("2"));
    // The callback runs inside the click and gets the number that names the option's child.
    EXPECT_EQ(order, std::vector<std::string>{"chose 2"});
    Run(0.04f);
    EXPECT_EQ(Sele(), nullptr);
    EXPECT_EQ(Talk(), nullptr);  // the talk waits its 0.1 s
    // 0.14 s after the click, past the delay of the follow-up talk.
    Run(0.1f);
    readMessagePanel* t = Talk();
    ASSERT_NE(t, nullptr);
    Run(0.5f);
    ASSERT_EQ(t->talkList.size(), 1u);
    EXPECT_EQ(t->talkList[0], "6-0|He left that note behind. There seem to be numbers on it.");
}

TEST_F(Dialogue, OptionWithoutFollowUpStartsNoTalk) {
    int chosen = 0;
    GameManager::showSele(4001, [&](int i) { chosen = i; }, 3);
    readSeleInfoPanel* s = Sele();
    ASSERT_NE(s, nullptr);
    s->SeleClick(s->object()->FindChild("info/3"));
    EXPECT_EQ(chosen, 3);
    // Well past the 0.1 s delay, so a follow-up talk would have opened by now.
    Run(0.5f);
    EXPECT_TRUE(Open("Canvas_talk/Root").empty());
}

TEST_F(Dialogue, TwoOptionsHideTheOtherTwo) {
    int chosen = 0;
    GameManager::showSele(4001, [&](int i) { chosen = i; }, 2);
    readSeleInfoPanel* s = Sele();
    ASSERT_NE(s, nullptr);
    engine::Object* info = s->object()->FindChild("info");
    EXPECT_FALSE(info->FindChild("3")->activeSelf());
    EXPECT_FALSE(info->FindChild("4")->activeSelf());
    // No frame runs between the two clicks, so the panel object is still there for the second one,
    // which must not change the answer.
    s->SeleClick(info->FindChild("2"));
    s->SeleClick(info->FindChild("1"));  // the panel is already done
    EXPECT_EQ(chosen, 2);
}

TEST_F(Dialogue, ChoiceLabelIsTheSecondPieceAndARowWithoutABarIsLogged) {
    dialogCommon::EnsureTables();
    // A row put in by hand after the tables are set up. "USA" is the entry read under the
    // fixture's English setting, and the four strings belong to options 1 to 4. The piece before
    // the first bar is the id of the follow-up talk, the second is the label, and further pieces
    // are ignored.
    seleInfos::langhuageDire["9001"] = {{{"USA", {"4002|Ask|extra", "just words", "0|Leave", ""}}}};
    int chosen = 0;
    GameManager::showSele(9001, [&](int i) { chosen = i; }, 3);
    readSeleInfoPanel* s = Sele();
    ASSERT_NE(s, nullptr);
    engine::Object* info = s->object()->FindChild("info");
    EXPECT_EQ(TextOf(info, "1/Text"), "Ask");
    EXPECT_EQ(TextOf(info, "3/Text"), "Leave");
    // Without a bar the whole string becomes the label, and the row is logged; the option can
    // still be chosen.
    EXPECT_EQ(TextOf(info, "2/Text"), "just words");
    EXPECT_TRUE(engine::Log::Contains("just words"));
    s->SeleClick(info->FindChild("2"));  // no follow-up talk
    EXPECT_EQ(chosen, 2);
    Run(0.5f);
    EXPECT_EQ(Talk(), nullptr);
}

// ------------------------------------------------------------------ registries

TEST_F(Dialogue, RegistriesTellEntriesApartFromPartsOfOthers) {
    // key is the Prefs entry that holds the list, and add tells whether the id was new to it.
    struct Registry {
        const char* key;
        std::function<bool(const std::string&)> add;
    } registries[] = {
        {"CJManagerText", GameManager::regestKey},
        {"allclpItems", GameManager::regestCLPKey},
        {"EndEventKey",
         [](const std::string& id) {
             // This registry's result is read from the stored list: the id was new if the string
             // changed.
             std::string before = engine::Prefs::GetString("EndEventKey", "");
             GameManager::regestEndEventKey(id);
             return engine::Prefs::GetString("EndEventKey", "") != before;
         }},
    };
    for (const auto& r : registries) {
        EXPECT_TRUE(r.add("A12")) << r.key;
        // "A1" is part of the stored "A12" and still counts as new, since whole entries are
        // compared and not substrings.
        EXPECT_TRUE(r.add("A1")) << r.key;
        EXPECT_FALSE(r.add("A1")) << r.key;
        EXPECT_FALSE(r.add("A12")) << r.key;
        EXPECT_TRUE(r.add("2")) << r.key;  // across the "," of "A12,A1" is no entry either
        EXPECT_EQ(engine::Prefs::GetString(r.key, ""), "A12,A1,2") << r.key;
    }
    // An empty list has no entries, not even an empty one.
    EXPECT_FALSE(GameManager::ListHas("", ""));
    EXPECT_TRUE(GameManager::ListHas("视频达人", "视频达人"));
    EXPECT_FALSE(GameManager::ListHas("视频达人", "视频达"));
}

TEST_F(Dialogue, AchievementPanelOpensOnlyForANewOne) {
    GameManager::showCJ("deadOnceTime");
    // Already recorded, so neither a second panel nor a second entry appears.
    GameManager::showCJ("deadOnceTime");
    Run(0.02f);
    EXPECT_EQ(Open("Canvas_talk/Root").size(), 1u);
    EXPECT_EQ(engine::Prefs::GetString("CJManagerText", ""), "deadOnceTime");
}

TEST_F(Dialogue, EventsAreListedAndDeletedTogether) {
    GameManager::setEventIsOk("p1_开灯");
    GameManager::setEventIsOk("p1_开灯");
    // Unlike the registries above, this list takes the same event twice.
    EXPECT_EQ(engine::Prefs::GetString("allEvent", ""), "p1_开灯,p1_开灯");
    EXPECT_TRUE(GameManager::GetEventIsOk("p1_开灯"));
    // Clears the flag of the listed event as well as the list itself.
    GameManager::deleAllEvent();
    EXPECT_FALSE(GameManager::GetEventIsOk("p1_开灯"));
    EXPECT_FALSE(engine::Prefs::HasKey("allEvent"));
}

TEST_F(Dialogue, VideoViewsAwardOnTheSecondFourthAndSixthCall) {
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        GameManager::lookVedioAD();
        // Entry i is the list after call i + 1, so indexes 1, 3 and 5 stand for the second, fourth
        // and sixth call.
        seen.push_back(engine::Prefs::GetString("CJManagerText", ""));
    }
    EXPECT_EQ(seen[0], "");
    EXPECT_EQ(seen[1], "天降提示");
    EXPECT_EQ(seen[3], "天降提示,神仙救我");
    EXPECT_EQ(seen[5], "天降提示,神仙救我,视频达人");
}

// ------------------------------------------------------------------ older talk panel

namespace {

// Runs the older panel on a content folder of its own, holding one talk of two lines and a small
// prefab. The engine owns the panel, so panel and talk must not be used once it is destroyed.
class OldTalk : public ::testing::Test {
protected:
    testing_support::TestEngine app;
    void SetUp() override {
        app.AddContent("Data/talkInfo.json", R"([
            {"国家": "USA", "talkID": "1", "info": "3|<color=#ff0000>hello</color>", "info1": "6|Bye"}])");
        // The avatar starts at x -1000 and the other figure at 0, so that both have a visible way
        // to go when the first line plays.
        app.AddContent("t/oldTalk.json", R"({"name": "oldTalk",
            "components": [{"type": "readMessagePanel_old", "speed": 0.1}],
            "children": [
              {"name": "info", "active": false, "components": [{"type": "Image"}], "children": [
                {"name": "Text", "components": [{"type": "Text"}]},
                {"name": "pbj", "components": [{"type": "Text"}]}]},
              {"name": "next", "components": [{"type": "Image"}], "children": [
                {"name": "Text", "components": [{"type": "Text"}]}]},
              {"name": "pass", "components": [{"type": "Image"}]},
              {"name": "avatar", "position": [-1000, 0, 0]},
              {"name": "other", "position": [0, 0, 0]}]})");
        panel = engine::Resources::Instantiate("t/oldTalk");
        ASSERT_NE(panel, nullptr);
        talk = panel->GetComponent<readMessagePanel_old>();
        ASSERT_NE(talk, nullptr);
    }
    void Run(float seconds) {
        // Whole frames of 0.02 s; the small margin keeps rounding from adding one, so 0.52 s is 26
        // frames.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) app->Frame(0.02f);
    }
    std::string Shown(const std::string& path) {
        auto* t = panel->FindChild(path)->GetComponent<ui::Text>();
        return t ? t->text() : "<none>";
    }
    engine::Object* panel = nullptr;
    readMessagePanel_old* talk = nullptr;
};

}  // namespace

TEST(OldTalkTyping, FifteenUnitsOffWhenTheTextHoldsAColourTag) {
    // The text has 15 + 5 + 8 = 28 units. Taking 15 off leaves 13, or 1.3 s, so the closing tag
    // still counts.
    EXPECT_NEAR(readMessagePanel_old::TypingSeconds("<color=#ff0000>hello</color>", 0.1f), 1.3f, 1e-5f);
    EXPECT_NEAR(readMessagePanel_old::TypingSeconds("你好，朋友！", 0.1f), 0.6f, 1e-5f);  // no pause marks off
}

TEST_F(OldTalk, PlaysAtOnceSlidesThePlayerInNamesOthersAndCallsBackBeforeItGoes) {
    std::vector<std::string> order;
    // Notes whether the panel was already being destroyed when the callback ran.
    talk->showTalk(1, [&] { order.push_back(panel->destroying() ? "gone" : "called while alive"); });
    ASSERT_EQ(talk->talkList.size(), 2u);  // no start timer
    EXPECT_TRUE(panel->FindChild("info")->activeSelf());
    Run(0.52f);  // the box fades in, then the first line starts typing and the player slides in
    Run(0.52f);
    // Speaker 3 is the player: the avatar slides in, the other figure moves out to 1000 and the
    // name stays hidden.
    EXPECT_NEAR(panel->FindChild("avatar")->localPosition().x, -430, 1.f);
    EXPECT_NEAR(panel->FindChild("other")->localPosition().x, 1000, 1.f);
    EXPECT_FALSE(panel->FindChild("info/pbj")->activeSelf());
    EXPECT_FALSE(panel->FindChild("next")->activeSelf());  // 13 units at 0.1 s, from 0.5 s on
    // Makes 1.86 s in all, past the end of typing at 0.5 + 1.3 = 1.8 s.
    Run(0.82f);
    EXPECT_EQ(Shown("info/Text"), "<color=#ff0000>hello</color>");
    ASSERT_TRUE(panel->FindChild("next")->activeSelf());

    // The older binder: the button's click sends "Click" to the panel.
    ui::EventSystem::ExecutePointerClick(panel->FindChild("next"));
    EXPECT_TRUE(panel->FindChild("info/pbj")->activeSelf());
    EXPECT_EQ(Shown("info/pbj"), "酒保:");
    ui::EventSystem::ExecutePointerClick(panel->FindChild("pass"));
    // The bare pointer cannot tell when the panel is gone; this reference can.
    engine::Ref<engine::Object> alive(panel);
    Run(0.2f);  // the box fades out over 0.3 s while the player slides out
    EXPECT_TRUE(order.empty());
    EXPECT_LT(panel->FindChild("avatar")->localPosition().x, -430);
    // Now 0.32 s after the tap, past the fade. From here on the panel may no longer be touched, so
    // the checks use the list and the reference.
    Run(0.12f);
    EXPECT_EQ(order, std::vector<std::string>{"called while alive"});
    EXPECT_FALSE(alive);
}
