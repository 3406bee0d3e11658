/*
 * Enters, leaves and re-enters a chapter and checks what the scene manager rebuilds from saved
 * state. Tests that depend on a saved view or a pending talk seed Prefs before the entry that
 * should read it. Items are tracked in three places that the tests compare: State() keeps the
 * counts, Root()->itemList the held names, and the bar shows slots found under kStrip.
 */
#include "core/gameSceneManager.h"

#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "core/PlaySceneFixture.h"

using engine::Object;
using engine::Prefs;

namespace {
// Ends in a slash so that an item name can be appended directly to give the path of its slot.
const std::string kStrip = "Canvas_ui/Root/uiPanel/itemRoot/root/Viewport/root/";
}

class gameSceneManagerTest : public playtest::PlayScene {};

TEST_F(gameSceneManagerTest, FreshChapterOpensSceneOneAndNothingElse) {
    EnterChapter();
    ASSERT_TRUE(Root());
    EXPECT_NE(Find("Canvas_scene/sceneRoot/scene1"), nullptr);
    EXPECT_EQ(Root()->FindGlobalOBJ("scene1"), Find("Canvas_scene/sceneRoot/scene1"));
    EXPECT_EQ(PanelManager::GetInstance()->panelList.size(), 1u);
    EXPECT_EQ(Prefs::GetString("curSceneTX_4"), "scene1");
}

TEST_F(gameSceneManagerTest, RegistryReplacesDuplicatesAndForgetsDestroyedObjects) {
    EnterChapter();
    Object* a = Object::Create("a");
    Object* b = Object::Create("b");
    Root()->registerGlobalOP("door|4,1", a);
    EXPECT_EQ(Root()->FindGlobalOP("door|4,1"), a);
    // Cleared so that the message looked for below can come only from the second registration of
    // the key.
    engine::Log::ClearHistory();
    Root()->registerGlobalOP("door|4,1", b);
    EXPECT_TRUE(engine::Log::Contains("已经存在相同KEY,已经替换"));
    EXPECT_EQ(Root()->FindGlobalOP("door|4,1"), b);
    // b is destroyed without being unregistered, so the lookup itself has to notice and give null
    // instead of a dangling pointer.
    Object::DestroyImmediate(b);
    EXPECT_EQ(Root()->FindGlobalOP("door|4,1"), nullptr);
    EXPECT_EQ(Root()->FindGlobalOBJ("nothing"), nullptr);
}

TEST_F(gameSceneManagerTest, BarRefillsFromTheChapterRecordsInPickUpOrder) {
    EnterChapter();
    State()->AddItem("g4_s1_Key", 4, 1);
    // The current level is switched to 3 for this one record and set back to 4 before the chapter
    // is entered again.
    GameManager::cur_level = 3;
    State()->AddItem("g3_other", 3, 1);  // another chapter's item stays out
    GameManager::cur_level = 4;
    State()->AddItem("g4_s2_Battery", 4, 2);
    LeaveToOffice();
    EnterChapter();
    auto names = SlotNames();
    // Guards the fixed indexes below. The third slot still has the plain name "item" and is not
    // counted, so itemCount is 2.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "g4_s1_Key");
    EXPECT_EQ(names[1], "g4_s2_Battery");
    EXPECT_EQ(names[2], "item");
    EXPECT_EQ(Bar()->itemCount, 2);
    EXPECT_TRUE(Root()->itemList.empty());  // the refill does not touch the held list
}

TEST_F(gameSceneManagerTest, CabinetCloseUpOnTopReopensOverItsParkedSceneView) {
    // The two keys work together: the number gives the view at the bottom of the stack, scene3,
    // and the text gives the close-up above it.
    Prefs::SetInt("curScene_4", 3);
    Prefs::SetString("curSceneTX_4", "s3_guizi1");
    EnterChapter();
    auto& stack = PanelManager::GetInstance()->panelList;
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0]->name(), "scene3");
    EXPECT_EQ(stack[1]->name(), "s3_guizi1");
    EXPECT_FALSE(stack[0]->activeSelf());
    EXPECT_EQ(PanelManager::GetInstance()->StampOf(stack[0].get()), -1);  // parked, not stamped
}

TEST_F(gameSceneManagerTest, ItemCloseUpOnTopReopensOverTheViewAndIsRecordedInTheBar) {
    // The template must exist before EnterChapter, which builds the close-up from its saved name.
    // Unlike under a cabinet, the view below stays active.
    AddTemplate("game4/scene/Event_zhi.json",
                R"({"name": "Event_zhi", "rect": {"size": [400, 300]}, "children": []})");
    Prefs::SetString("curSceneTX_4", "Event_zhi");
    EnterChapter();
    auto& stack = PanelManager::GetInstance()->panelList;
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_TRUE(stack[0]->activeSelf());
    EXPECT_EQ(stack[1]->name(), "Event_zhi");
    EXPECT_EQ(Bar()->allShowObj["Event_zhi"].lock(), stack[1].lock());
}

TEST_F(gameSceneManagerTest, PendingTalkAfterADeathRunsOnceAndIsCleared) {
    // An id of 0 counts as no pending talk.
    Prefs::SetInt("deadToLiveTalkId", 0);
    EnterChapter();
    Run(0.2f);
    EXPECT_FALSE(GameManager::talkPanelOBJ);
    Prefs::SetInt("deadToLiveTalkId", 4012);
    LeaveToOffice();
    EnterChapter();
    // The key is already gone before the talk is seen to open, which is why the third entry below
    // opens none.
    EXPECT_FALSE(Prefs::HasKey("deadToLiveTalkId"));
    Run(0.2f);
    engine::Object* talk = GameManager::talkPanelOBJ.lock();
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->parent(), engine::Object::Find("Canvas_talk/Root"));
    LeaveToOffice();
    EnterChapter();
    Run(0.2f);
    EXPECT_FALSE(GameManager::talkPanelOBJ);
}

TEST_F(gameSceneManagerTest, UseKeepsTheHeldNameWhileUsesRemain) {
    EnterChapter();
    // Two uses of one item. The first takes the count from 2 to 1 and leaves names and slot alone;
    // the second reaches 0, removes the slot and drops one of the two list entries.
    Root()->getItem(nullptr, "g4_s2_Battery", 2);
    ASSERT_EQ(Root()->itemList.size(), 2u);  // once for the pick-up, once when it lands
    Root()->useItem("g4_s2_Battery", false);
    EXPECT_EQ(Root()->itemList.size(), 2u);
    EXPECT_EQ(State()->GetItemCount("g4_s2_Battery"), 1);
    EXPECT_NE(Find(kStrip + "g4_s2_Battery"), nullptr);
    Root()->useItem("g4_s2_Battery", false);
    EXPECT_EQ(Root()->itemList.size(), 1u);
    EXPECT_EQ(Find(kStrip + "g4_s2_Battery"), nullptr);
}

TEST_F(gameSceneManagerTest, PickUpWithoutABarIsLoggedAndNotStored) {
    EnterChapter();
    Object::DestroyImmediate(Bar()->object());
    engine::Log::ClearHistory();
    Root()->getItem(nullptr, "g4_s1_Key", 1);
    EXPECT_TRUE(engine::Log::Contains("请初始化uiManager！"));
    EXPECT_EQ(State()->GetItemCount("g4_s1_Key"), 0);
    EXPECT_TRUE(Root()->itemList.empty());
}

TEST_F(gameSceneManagerTest, ComposeRebuildsTheBarFromTheHeldList) {
    EnterChapter();
    Root()->getItem("g4_s2_Battery");
    Root()->getItem("g4_s2_Flashlight");
    // Both comparisons are exact, so a leftover ingredient or an extra slot would fail as well as
    // a missing result.
    Root()->composeItem("g4_s2_Battery", "g4_s2_Flashlight", "g4_s2_FullFlashlight");
    EXPECT_EQ(Root()->itemList, std::vector<std::string>{"g4_s2_FullFlashlight"});
    EXPECT_EQ(SlotNames(), std::vector<std::string>{"g4_s2_FullFlashlight"});
}
