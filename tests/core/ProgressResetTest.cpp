// The progress reset: what it deletes, what it keeps, and that both hold after
// the app starts again on the same data folder.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CoreTestEngine.h"
#include "core/GameManager.h"
#include "core/PrefKeys.h"
#include "core/SQLManager.h"
#include "core/reData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Graphic.h"
#include "ui/homePanel.h"

using engine::Object;
using engine::Prefs;
namespace K = PrefKeys;

namespace {

// Keys the reset must delete, each stored before it runs.
std::vector<std::string> ResetKeys() {
    std::vector<std::string> keys(K::kResetFixed.begin(), K::kResetFixed.end());
    // A sample of chapters, not a full range; each gets the whole set of per-chapter keys.
    for (int c : {1, 4, 5, 7}) {
        keys.push_back(K::new_showPage(c));
        keys.push_back(K::PageOpOver(c, 0));
        // The last page index the reset reaches; index 200 is among the kept keys, so the two
        // lists together pin the bound.
        keys.push_back(K::PageOpOver(c, 199));
        keys.push_back(K::curScene(c));
        keys.push_back(K::curSceneTX(c));
        keys.push_back(K::levelUnlock(c));
        keys.push_back(K::pos("scene1", c));
        // Same idea for positions: scene19 is deleted, while scene20 is expected to stay.
        keys.push_back(K::pos("scene19", c));
    }
    for (const char* k : {K::curLevel, K::curPassLevel, K::allTownKey, K::taskManagerText, K::allEvent})
        keys.push_back(k);
    keys.push_back(K::g1_blq(1));
    keys.push_back(K::g1_blq(7));
    // Named by the three lists.
    for (const char* k : {"town_a", "task_bar", "task_door", "p4_开灯", "p4_开门"}) keys.push_back(k);
    return keys;
}

// Keys the reset must leave alone.
std::vector<std::string> KeptKeys() {
    // Besides unrelated keys, this holds the first values past the deleted ranges, page 200 and
    // scene20. A reset that goes one step too far fails here.
    std::vector<std::string> keys = {K::startTimes, K::TipsCount, K::tipCount, K::Tips(3, 4), K::Tips1(2),
                                     K::CJManagerText, K::cj(0), K::allclpItems, K::EndEventKey,
                                     K::Look_EndEventKey, K::trox_deadTime, K::valueKey(12), K::videoCount,
                                     K::helpPanelTipCount, K::cur_lookTimes, K::hasShowNewPlayerTeach,
                                     K::lookBoos4, K::end_a, K::isPassLevel(2), K::new_showPage_buy(1),
                                     K::deadToLiveTalkId, K::hasPJ, K::isInChina, K::step(3),
                                     K::legacy::Inventory(4), K::legacy::OP(4, "door"), K::PageOpOver(1, 200),
                                     K::pos("scene20", 1)};
    return keys;
}

// The loops must run first. They put plain numbers under the list keys as well, and the strings
// below then replace those with real comma-separated lists; the other way round, the reset would
// have no names to follow.
void StoreAll() {
    for (const auto& k : ResetKeys()) Prefs::SetInt(k, 1);
    for (const auto& k : KeptKeys()) Prefs::SetInt(k, 7);
    Prefs::SetString(K::MainMuisc, "music/bar");
    Prefs::SetString(K::allTownKey, "town_a");
    Prefs::SetString(K::taskManagerText, "task_bar,task_door");
    Prefs::SetString("task_bar", "2");
    Prefs::SetString("task_door", "1");
    Prefs::SetString(K::allEvent, "p4_开灯,p4_开门");
    // This list is kept, so its text is compared after the restart as well as its presence.
    Prefs::SetString(K::CJManagerText, "600,601");
}

}  // namespace

TEST(ProgressReset, DeletesExactlyTheProgressAndKeepsTheRestAcrossARestart) {
    coretest::CoreEngine app("home");
    app->Step(0.1f);
    StoreAll();
    GameManager::GetInstance()->SetIsPassOver_7();
    GameManager::GetInstance()->SetIsPassOver();
    // Arguments are name, chapter, scene, id and value, so the read of "door", 4, 1, 0 further
    // down asks for this same record.
    SQLManager::GetInstance()->SaveDataByKey("door", 4, 1, 0, 1);
    SQLManager::GetInstance()->AddItem("key", 4, 1);
    app->Step(0.1f);

    reData::clearAllData();
    app->Step(0.1f);
    // Makes the checks below depend on what was stored, not on what is still in memory, so a
    // deletion that never got saved would show up here.
    app.Restart();
    app->Step(0.1f);

    for (const auto& k : ResetKeys()) EXPECT_FALSE(Prefs::HasKey(k)) << k;
    for (const auto& k : KeptKeys()) EXPECT_TRUE(Prefs::HasKey(k)) << k;
    EXPECT_EQ(Prefs::GetString(K::CJManagerText, ""), "600,601");
    // "-1" is the answer for a record that does not exist.
    EXPECT_EQ(SQLManager::GetInstance()->GetDataByKey("door", 4, 1, 0), "-1");
    EXPECT_TRUE(SQLManager::GetInstance()->GetInventory().empty());

    // The next entry starts from the defaults: chapter 4, view 1, door usable.
    GameManager* gm = GameManager::GetInstance();
    EXPECT_EQ(gm->GetCurLevel(), 4);
    EXPECT_EQ(gm->GetCurScene(), 1);
    EXPECT_EQ(gm->GetCurSceneTX(), "");
    EXPECT_EQ(gm->GetIsPassOver(), 0);
    EXPECT_EQ(GameManager::getGoldCount(), 0);
    // Chapter 5 was stored as 1 through levelUnlock, so 0 shows the reset reached it.
    EXPECT_EQ(GameManager::GetLevelState(5), 0);
    EXPECT_EQ(Prefs::GetInt(K::startTimes, 0), 8);  // 7, plus this start

    // A second reset right after changes nothing more.
    auto snapshot = [] {
        // Joins each key's number and text into one string, with -99 and "?" standing for a
        // missing value, so both a changed and a lost key alter the result.
        std::vector<std::string> v;
        for (const auto& k : KeptKeys()) v.push_back(std::to_string(Prefs::GetInt(k, -99)) + Prefs::GetString(k, "?"));
        return v;
    };
    const auto before = snapshot();
    reData::clearAllData();
    EXPECT_EQ(snapshot(), before);
}

TEST(ProgressReset, KeyListsWithEmptyOrMissingEntriesAreHandled) {
    coretest::CoreEngine app("home");
    app->Step(0.1f);
    Prefs::SetString(K::taskManagerText, ",task_a,,task_b");
    Prefs::SetString("task_a", "1");
    Prefs::SetString("task_b", "3");
    Prefs::SetString(K::allTownKey, "");
    // Splitting this list gives two empty entries besides task_a and task_b; they must not stop
    // the names after them from being deleted, and the list key itself goes too.
    reData::deleKeysData(K::taskManagerText);
    reData::deleKeysData(K::allTownKey);
    // A key that was never stored only has to be passed over without an error.
    reData::deleKeysData("neverStored");
    EXPECT_FALSE(Prefs::HasKey("task_a"));
    EXPECT_FALSE(Prefs::HasKey("task_b"));
    EXPECT_FALSE(Prefs::HasKey(K::taskManagerText));
    EXPECT_FALSE(Prefs::HasKey(K::allTownKey));
}

TEST(ProgressReset, CancelAndCloseOnlyCloseTheDialogYesResetsAndGoesHome) {
    coretest::CoreEngine app("home");
    app->Step(0.1f);
    Object* home = Object::Find("Canvas_ui/Root/home");
    ASSERT_NE(home, nullptr);

    for (const char* button : {"root/quxiao", "root/close"}) {
        // Serves as a marker: a reset would turn this 1 back into 0.
        GameManager::UnlockLevel(3);
        Object* dlg = engine::Resources::Instantiate("Prefabs/public/reData", home);
        ASSERT_NE(dlg, nullptr);
        app->Step(0.5f);
        auto* d = dlg->GetComponent<reData>();
        d->Click(dlg->FindChild(button));
        d->Click(dlg->FindChild("root/yes"));  // a tap while it shrinks is ignored
        app->Step(0.5f);
        EXPECT_EQ(Object::Find("Canvas_ui/Root/home/reData(Clone)"), nullptr) << button;
        // Still 1, so neither the button nor the late tap on yes ran the reset.
        EXPECT_EQ(GameManager::GetLevelState(3), 1) << button;
    }

    Object* dlg = engine::Resources::Instantiate("Prefabs/public/reData", home);
    app->Step(0.5f);
    dlg->GetComponent<reData>()->Click(dlg->FindChild("root/yes"));
    // Checked before any further step, so the data is already cleared when Click returns; the
    // scene change follows later.
    EXPECT_EQ(GameManager::GetLevelState(3), 0);
    // The way home goes through the loading scene, so both are awaited in this order.
    ASSERT_TRUE(app.RunUntilScene("loading", 2));
    EXPECT_TRUE(app.RunUntilScene("home"));
}

TEST(ProgressReset, RestartPanelCancelShowsTheHomeScreenAgain) {
    coretest::CoreEngine app("home");
    app->Step(0.1f);
    ASSERT_TRUE(homePanel::instance);
    Object* home = homePanel::instance->object();
    // Hides the home screen first, so that its return after the cancel means something.
    homePanel::instance->hied();
    Object* dlg = engine::Resources::Instantiate("Prefabs/public/restartPanel", home);
    app->Step(0.5f);
    auto* title = dlg->FindChild("root/Text")->GetComponent<ui::Text>();
    // Only asks for some text, so the wording can change freely.
    EXPECT_FALSE(title->text().empty());
    GameManager::UnlockLevel(2);
    dlg->GetComponent<restartPanel>()->Click(dlg->FindChild("root/close"));
    // The home screen is back as soon as Click returns, while the dialog itself is given half a
    // second to disappear.
    EXPECT_TRUE(homePanel::instance->root->activeSelf());
    app->Step(0.5f);
    EXPECT_EQ(Object::Find("Canvas_ui/Root/home/restartPanel(Clone)"), nullptr);
    EXPECT_EQ(GameManager::GetLevelState(2), 1);

    // A fresh copy is needed, since the first one was destroyed after its close.
    dlg = engine::Resources::Instantiate("Prefabs/public/restartPanel", home);
    app->Step(0.5f);
    dlg->GetComponent<restartPanel>()->Click(dlg->FindChild("root/yes"));
    EXPECT_EQ(GameManager::GetLevelState(2), 0);
    EXPECT_TRUE(app.RunUntilScene("home"));
}
