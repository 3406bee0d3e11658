// The level select and the older chapter panel on the bundled templates.
#include <filesystem>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/GameInfoDataManager.h"
#include "core/GameManager.h"
#include "core/PrefKeys.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/ui/Graphic.h"
#include "ui/LevelPanel.h"
#include "support/MainRoadEngine.h"
#include "ui/seleLevelPanel.h"

using engine::Object;
using engine::Prefs;

namespace {

// Starts the application in the office scene and opens the level select on top of it. Progress has
// to be written before Open(), because the entries are marked when the panel starts.
class LevelSelect : public ::testing::Test {
protected:
    testing_support::MainRoadEngine app{"office"};
    void SetUp() override { app->Step(0.1f); }

    seleLevelPanel* Open() {
        // Returns null if the template cannot be loaded. The short step lets the panel start, so
        // its entries already carry their marks when the caller reads them.
        Object* o = engine::Resources::Instantiate("Prefabs/public/seleLevelPanel", Object::Find("Canvas_ui/Root"));
        app->Step(0.05f);
        return o ? o->GetComponent<seleLevelPanel>() : nullptr;
    }
    static Object* Entry(seleLevelPanel* p, int n) {
        // Entry 7 is reached through the panel's own reference, while entries 1 to 6 are children
        // of the scrolling strip named by their number.
        return n == 7 ? p->level7Root.lock() : p->Content->FindChild(std::to_string(n));
    }
    // "now", "pass", "hidden" or "" (the template's own state: shown, no marker).
    static std::string State(Object* e) {
        if (!e->activeSelf()) return "hidden";
        const bool now = e->FindChild("Now")->activeSelf(), pass = e->FindChild("pass")->activeSelf();
        // The "sele" frame must go with "Now" in each state, so the check sits here and runs for
        // each entry that is read and not hidden.
        EXPECT_EQ(e->FindChild("sele")->activeSelf(), now) << e->name();
        return now ? "now" : pass ? "pass" : "";
    }
    static std::string Text(Object* o, const char* path) {
        Object* t = o->FindChild(path);
        return t && t->GetComponent<ui::Text>() ? t->GetComponent<ui::Text>()->text() : "<none>";
    }
};

}  // namespace

TEST_F(LevelSelect, HighestUnlockedChapterIsCurrentAndEarlierOnesPassed) {
    struct Case {
        int highest;
        float stripX;
        const char* states[7];  // entries 1..7
    };
    // The strip stays at 0 up to chapter 4 and moves to -653 for 5 and 6, to bring the later
    // entries into view. Entry 7 does not follow the row of chapters: it is hidden on a fresh
    // install and current as soon as chapter 2 is unlocked, next to the other current entry.
    const Case cases[] = {
        {0, 0, {"now", "", "", "", "", "", "hidden"}},  // a fresh install: chapter 1 unlocks itself
        {2, 0, {"pass", "now", "", "", "", "", "now"}},
        {4, 0, {"pass", "pass", "pass", "now", "", "", "now"}},
        {5, -653, {"pass", "pass", "pass", "pass", "now", "", "now"}},
        {6, -653, {"pass", "pass", "pass", "pass", "pass", "now", "now"}},
    };
    for (const Case& c : cases) {
        // The cases share one application, so saved progress is wiped each time; otherwise unlocks
        // from one case would carry over into the next.
        Prefs::DeleteAll();
        for (int n = 1; n <= c.highest; ++n) GameManager::UnlockLevel(n);
        seleLevelPanel* p = Open();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(seleLevelPanel::instance.get(), p);
        EXPECT_TRUE(GameManager::hasLevelSelect && GameManager::hasLevelSelect());
        // Matters most for the first case, where the test unlocks nothing and opening the panel
        // has to store the unlock of chapter 1 itself.
        EXPECT_EQ(Prefs::GetInt(PrefKeys::levelUnlock(1), 0), 1);
        // The strip moves over time, so its position is read only after a second.
        app->Step(1.05f);
        EXPECT_NEAR(p->Content->localPosition().x, c.stripX, 0.5f) << c.highest;
        for (int n = 1; n <= 7; ++n) EXPECT_EQ(State(Entry(p, n)), c.states[n - 1]) << c.highest << " entry " << n;
        // Destroy takes effect later, so a step is needed before the next panel opens. Otherwise
        // two would exist and the static instance could point at the old one.
        Object::Destroy(p->object());
        app->Step(0.05f);
    }
    // With the last panel gone the callback must still be callable and answer false.
    EXPECT_FALSE(GameManager::hasLevelSelect());
}

// The finish flags outrank the unlock progress: only chapters 1 to 3 are open, yet 6 and 7 show as
// passed. Without its flag, entry 7 would be "now" at this point, as in the table above.
TEST_F(LevelSelect, FinishFlagsMarkEntriesSixAndSevenPassed) {
    for (int n = 1; n <= 3; ++n) GameManager::UnlockLevel(n);
    GameManager::GetInstance()->SetIsPassOver();
    GameManager::GetInstance()->SetIsPassOver_7();
    seleLevelPanel* p = Open();
    EXPECT_EQ(State(Entry(p, 3)), "now");
    EXPECT_EQ(State(Entry(p, 6)), "pass");
    EXPECT_EQ(State(Entry(p, 7)), "pass");
}

TEST_F(LevelSelect, OnlyTheCurrentEntryEntersOthersShowTheMessage) {
    // Unlocks chapter 4 alone. That makes entry 4 the current one, while entry 2 has no "Now" and
    // is refused.
    GameManager::UnlockLevel(4);
    seleLevelPanel* p = Open();
    p->click(Entry(p, 2));  // not reached: scene data state, no "Now"
    app->Step(0.1f);
    Object* box = GameManager::messageShowObj.lock();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Text(box, "root/message1"), "Notice");
    EXPECT_EQ(Text(box, "root/message"), "You have to get through the last level");
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "office");

    p->click(Entry(p, 4));
    // The chapter is set and saved at once, before the scene changes, so the play scene finds it
    // when it loads.
    EXPECT_EQ(GameManager::cur_level, 4);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::curLevel, 0), 4);
    EXPECT_TRUE(app.RunUntilScene("gameScene"));
}

TEST_F(LevelSelect, EnteringAChapterPastTheLastEndsTheGame) {
    for (int n = 1; n <= 5; ++n) GameManager::UnlockLevel(n);
    seleLevelPanel* p = Open();
    // Calls enterGame directly rather than through click, to reach the end-of-game branch: the
    // finish flag is stored and the player goes home instead of into a play scene.
    p->enterGame(Entry(p, 5));
    EXPECT_EQ(GameManager::GetInstance()->GetIsPassOver(), 1);
    EXPECT_TRUE(app.RunUntilScene("home"));
}

TEST_F(LevelSelect, HomeButtonGoesHome) {
    seleLevelPanel* p = Open();
    p->GotoHome(p->homeBtn.lock());
    EXPECT_EQ(GameManager::cur_level, GameManager::Home_level);
    EXPECT_TRUE(app.RunUntilScene("home"));
}

// Tries the same button once with too little gold and once with exactly enough. A refused attempt
// must leave the gold, the saved inventory and the button as they were.
TEST_F(LevelSelect, OlderPanelClearDataCostsTwentyGold) {
    Object* o = engine::Resources::Instantiate("Prefabs/LevelPanel", Object::Find("Canvas_ui/Root"));
    app->Step(0.5f);
    auto* p = o->GetComponent<LevelPanel>();
    ASSERT_NE(p, nullptr);
    // The button array counts from 0, so index 3 belongs to chapter 4. It is shown by hand below
    // because this test stores no progress for that chapter.
    Object* clear4 = p->clearBtn[3].lock();
    ASSERT_NE(clear4, nullptr);
    clear4->SetActive(true);
    const std::string inv = PrefKeys::legacy::Inventory(4);
    Prefs::SetString(inv, "key");

    GameManager::setGoldCount(19);
    p->Click1(clear4);
    EXPECT_EQ(GameManager::getGoldCount(), 19);
    EXPECT_TRUE(Prefs::HasKey(inv));
    EXPECT_TRUE(clear4->activeSelf());
    EXPECT_NE(GameManager::tipPanelOBJ.lock(), nullptr);  // toast 8
    EXPECT_EQ(Text(o, "root/gold/Text"), "19");

    // setGoldCount adds to the balance: 19 + 1 makes the 20 that clearing costs, which leaves 0.
    // If it replaced the balance, 1 gold would not be enough.
    GameManager::setGoldCount(1);
    p->Click1(clear4);
    EXPECT_EQ(GameManager::getGoldCount(), 0);
    // The key itself has to go; an empty string left under it would still count as saved data.
    EXPECT_FALSE(Prefs::HasKey(inv));
    EXPECT_FALSE(clear4->activeSelf());
    EXPECT_EQ(Text(o, "root/gold/Text"), "0");

    // Clear-data 1 opens the full reset dialog under the panel.
    p->Click1(p->clearBtn[0].lock());
    // The balance is 0 by now, so opening the reset dialog does not itself need any gold. The
    // panel remembers the chosen chapter in reDataLevel.
    EXPECT_EQ(p->reDataLevel, 1);
    EXPECT_NE(o->FindChild("PanelManager"), nullptr);
}

TEST_F(LevelSelect, OlderPanelShowsClearButtonsOfPassedAndUnlockedChapters) {
    GameManager::SetPassLevel(5);
    GameManager::SetPassLevel(3);  // hidden again: chapter 3 is not unlocked
    GameManager::UnlockLevel(2);
    Object* o = engine::Resources::Instantiate("Prefabs/LevelPanel", Object::Find("Canvas_ui/Root"));
    app->Step(0.1f);
    auto* p = o->GetComponent<LevelPanel>();
    // Position i stands for chapter i + 1. Chapter 2 shows because it is unlocked and 5 because it
    // is passed, while 3 stays hidden although it is marked as passed.
    const bool want[6] = {false, true, false, false, true, false};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(p->clearBtn[i]->activeSelf(), want[i]) << i + 1;
    EXPECT_EQ(Text(o, "root/tishi"), "Tips");

    p->Click(p->levelBtn[3].lock());
    EXPECT_EQ(GameManager::cur_level, 4);
    EXPECT_TRUE(app.RunUntilScene("gameScene"));
}

// A content folder of the test's own: the bundled one without chapters 1 to 3,
// so that entry 1, current for a new player, names a chapter with no scene view.
TEST(LevelSelectEntry, AChapterWithoutASceneViewIsNotEntered) {
    const std::string content = testing_support::ContentWithout({"game1", "game2", "game3"});
    {
        // The inner block ends the application before the folder is deleted below, so its content
        // is not removed while it is still running.
        testing_support::MainRoadEngine app{"office", [&](engine::AppSettings& s) { s.contentDir = content; }};
        std::ostringstream out;
        engine::ScriptRunner runner(*app, out);
        // Run returns 0 when the script succeeds, and its collected output is printed only on
        // failure. The commands run in order on one application: chapter 1 is refused without
        // being saved, chapter 4 then still starts from the office, and a saved chapter 1 leaves
        // the player in the office until the setting points at 4 again.
        EXPECT_EQ(runner.Run({
                      "wait 0.5",
                      "tap Canvas_ui/Root/office/seleLevel_btn",
                      "wait 0.5",
                      "expect-active Canvas_ui/Root/PanelManager/strip/Content/1/Now",
                      "tap Canvas_ui/Root/PanelManager/strip/Content/1",
                      "wait 3",
                      "expect-scene office",
                      "expect-log 章节没有场景视图，不进入：1",
                      "expect-no-pref curLevel",
                      // the office's start still continues chapter 4
                      "tap Canvas_ui/Root/PanelManager/homeBtn",
                      "wait-scene home 10",
                      "wait 3.5",
                      "tap Canvas_ui/start_btn",
                      "wait-scene office 10",
                      "wait 0.5",
                      // a save of an older build that points at the missing chapter:
                      // the door opens, the player stays and may try again
                      "set-pref curLevel 1",
                      "tap Canvas_ui/Root/office/start_btn",
                      "wait 2.5",
                      "expect-scene office",
                      "expect-active Canvas_ui/Root/office/start_btn",
                      "set-pref curLevel 4",
                      "tap Canvas_ui/Root/office/start_btn",
                      "wait-scene gameScene 10",
                      "wait 0.5",
                      "expect-pref curLevel 4",
                      "expect-active Canvas_scene/sceneRoot/scene1",
                  }),
                  0)
            << out.str();
    }
    // The error_code overload does not report a failed clean-up by throwing a filesystem error, so
    // leftovers on disk do not fail the test.
    std::error_code ec;
    std::filesystem::remove_all(content, ec);
}
