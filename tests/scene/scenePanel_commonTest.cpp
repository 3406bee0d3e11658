/*
 * Enters a chapter through the PlayScene fixture and checks how a scene view rebuilds itself from
 * stored progress, opens close-ups and leaves by its door. Progress is written before the view is
 * built, since the view reads it then. The curScene_4 preference picks the view that chapter 4
 * opens with, and PanelManager's list shows which panels are up.
 */
#include "scene/scenePanel_common.h"

#include "core/NewEventInterface.h"
#include "core/PanelManager.h"
#include "core/PlaySceneFixture.h"

using engine::Object;
using engine::Prefs;

class scenePanel_commonTest : public playtest::PlayScene {
protected:
    // Gives null when the scene root, the named object or the component is missing.
    scenePanel_common* View(int n) {
        Object* o = Root() ? Root()->FindGlobalOBJ("scene" + std::to_string(n)) : nullptr;
        return o ? o->GetComponent<scenePanel_common>() : nullptr;
    }
    // Calls the handler directly, with no event data. A failed assertion here leaves only this
    // helper; the calling test records the failure and goes on.
    void Tap(Object* o) {
        auto* ev = o->GetComponent<NewEventInterface>();
        ASSERT_TRUE(ev && ev->onClick);
        ev->onClick(o, nullptr);
    }
};

TEST_F(scenePanel_commonTest, RebuiltViewRestoresCabinetsItemsHotspotsAndDoneFlags) {
    EnterChapter();  // makes the state store
    State()->ChangeGuiZiState(1, 4, 3, true);
    State()->ChangeGetItemState("g4_s1_Key", 4, true);
    // The scene comes before the chapter here, while the cabinet call above and the flag call
    // below take the chapter first.
    State()->addDontCanOpenName("1", 3, 4);
    State()->SaveOverGuiZi(4, 3, 2, 1);
    State()->ChangeGetItemState("g4_s2_Flashlight", 4, true);
    Prefs::SetInt("curScene_4", 3);
    LeaveToOffice();
    EnterChapter();
    auto* v = View(3);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isInit);
    Object* open = v->object()->FindChild("openGuiziRoot/1");
    EXPECT_TRUE(open->activeSelf());
    EXPECT_FALSE(open->FindChild("g4_s1_Key")->activeSelf());
    EXPECT_FALSE(v->object()->FindChild("btn_1")->activeSelf());
    ASSERT_EQ(v->isOvers.size(), v->btns.size());
    EXPECT_FALSE(v->isOvers[0]);
    // Done flags count from 1 and the vector from 0, so flag 2 of the scene lands at index 1.
    EXPECT_TRUE(v->isOvers[1]);
    EXPECT_EQ(GameManager::cur_scene, 3);

    // Another view: an item lying there that was taken stays hidden.
    v->showOtherPanel(nullptr, {std::any(std::string("scene2"))});
    Run(0.1f);
    EXPECT_FALSE(View(2)->object()->FindChild("getItemRoot/g4_s2_Flashlight")->activeSelf());
    // Moving to another view also stores it as the current one, so the next entry opens there.
    EXPECT_EQ(Prefs::GetInt("curScene_4"), 2);
}

TEST_F(scenePanel_commonTest, HotspotsOpenTheirCloseUpsAndTheDoorPassesTheChapter) {
    Prefs::SetInt("curScene_4", 3);
    EnterChapter();
    auto* v = View(3);
    ASSERT_TRUE(v);
    Tap(v->object()->FindChild("btn_1"));
    Run(0.1f);
    // A reference to the live list, so the size read after the door tap would show a close-up
    // pushed by it.
    auto& stack = PanelManager::GetInstance()->panelList;
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[1]->name(), "s3_guizi1");
    EXPECT_TRUE(stack[0]->activeSelf());  // the close-up opens over the view

    // btn_2 is the door: it does not open "s3_guizi2" but leaves for chapter 5.
    Tap(v->object()->FindChild("btn_2"));
    EXPECT_EQ(stack.size(), 2u);
    EXPECT_EQ(Prefs::GetInt("levelUnlock5"), 1);
    EXPECT_TRUE(RunUntil("home"));
}

TEST_F(scenePanel_commonTest, MissingHotspotIsNamedAndTheOthersAreStillBound) {
    // Three hotspots are declared with empty names but btn_2 has no object. Names follow the
    // position: the third entry of scene 9 binds btn_3 and opens s9_guizi3.
    AddTemplate("game4/scene/scene9.json", R"({"name": "scene9", "components": [
        {"type": "scenePanel_common", "Cur_scene": 9, "btns": ["", "", ""], "TheDoor": "btn_1", "nextLevel": 5,
         "changeSceneBtns": ["toScene3"], "changeSceneName": ["scene3"]}],
        "children": [{"name": "btn_1", "rect": {"size": [100, 100]}}, {"name": "btn_3", "rect": {"size": [100, 100]}},
                     {"name": "toScene3", "rect": {"size": [100, 100]}}]})");
    AddTemplate("game4/scene/s9_guizi3.json", R"({"name": "s9_guizi3"})");
    Prefs::SetInt("curScene_4", 9);
    EnterChapter();
    auto* v = View(9);
    ASSERT_TRUE(v);
    EXPECT_TRUE(engine::Log::Contains("scene9/btn_2"));
    EXPECT_TRUE(v->isInit);
    for (const char* bound : {"btn_1", "btn_3", "toScene3"}) {
        auto* ev = v->object()->FindChild(bound)->GetComponent<NewEventInterface>();
        EXPECT_TRUE(ev && ev->onClick) << bound;
    }
    Tap(v->object()->FindChild("btn_3"));
    Run(0.1f);
    auto& stack = PanelManager::GetInstance()->panelList;
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.back()->name(), "s9_guizi3");
}

TEST_F(scenePanel_commonTest, RegistryKeyDropsTheCopySuffix) {
    EXPECT_EQ(scenePanel_common::RegistryKey("scene4(Clone)"), "scene4");
    EXPECT_EQ(scenePanel_common::RegistryKey("scene4"), "scene4");
}
