/*
 * Checks how scrolling views keep, restore and receive their content position. A view writes its x
 * offset to Prefs when it is destroyed and reads it when built, under a key made of its name and
 * the chapter. The scripted ops reach a built view through the fixture's panels map, so a view
 * missing from it cannot be moved.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/engine/Prefs.h"
#include "scene/SceneOpsFixture.h"
#include "scene/scrollViews.h"

using engine::Object;
using engine::Prefs;
using scenetest::SceneOps;

namespace {

std::string ScrollView(float startPosX) {
    return R"({"name": "scene5", "components": [{"type": "MoveMap", "Content": "View/Content", "startPosX": )" +
           std::to_string(startPosX) + R"(}],
      "children": [{"name": "View", "children": [{"name": "Content", "position": [40, 7]}]}]})";
}

float ContentX(Object* view) { return view->FindChild("View/Content")->localPosition().x; }

}  // namespace

TEST_F(SceneOps, ScrollPositionIsKeptWhenTheViewIsDestroyedAndRestoredOnItsNextBuild) {
    // The chapter is the last part of the key: view "scene5" in chapter 4 uses pos_scene5_4. It is
    // set again after Restart for the same reason.
    GameManager::cur_level = 4;
    Object* view = Build("scroll", ScrollView(0));
    Frame();
    EXPECT_FLOAT_EQ(ContentX(view), 40) << "nothing saved, no start: the template position";
    // y keeps the template's 7, as only x is stored; the later check on y shows that restoring
    // leaves it alone.
    view->FindChild("View/Content")->SetLocalPosition({-300, 7, 0});
    Object::Destroy(view);
    Frame();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("pos_scene5_4", 0), -300);

    Restart();
    GameManager::cur_level = 4;
    view = Build("scroll", ScrollView(120));
    Frame();
    EXPECT_FLOAT_EQ(ContentX(view), -300) << "the saved position wins over the start";
    EXPECT_FLOAT_EQ(view->FindChild("View/Content")->localPosition().y, 7);
}

// A stored 0 cannot be told from a missing key, so startPosX applies: the content opens at 120.
TEST_F(SceneOps, ScrollPositionZeroReadsAsNothingSaved) {
    GameManager::cur_level = 4;
    Prefs::SetFloat("pos_scene5_4", 0);
    Object* view = Build("scroll", ScrollView(120));
    Frame();
    EXPECT_FLOAT_EQ(ContentX(view), 120);
}

TEST_F(SceneOps, ParallaxLayersFollowTheContent) {
    Object* view = Build("s16", R"({"name": "scene16", "components": [{"type": "MoveMap_s16", "Content": "Content",
        "layer1_width": 50, "layer2_width": 20, "store1": "l1", "store2": "l2"}],
      "children": [{"name": "Content"}, {"name": "l1"}, {"name": "l2"}]})");
    Frame();
    view->FindChild("Content")->SetLocalPosition({-100, 0, 0});
    // Setting the position does not tell the op, so the test sends the scroll message itself; the
    // layers are aligned in answer to it.
    view->SendMessage("OnValueChange");
    EXPECT_FLOAT_EQ(view->FindChild("l1")->localPosition().x, -50);
    EXPECT_FLOAT_EQ(view->FindChild("l2")->localPosition().x, -160);
    Object::Destroy(view);
    Frame();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("s16Position", 0), -100);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("s5Position", 0), 0);

    // This build names no second layer, so the op also has to work with one layer alone.
    view = Build("s16", R"({"name": "scene16", "components": [{"type": "MoveMap_s16", "Content": "Content",
        "layer1_width": 50, "store1": "l1"}], "children": [{"name": "Content"}, {"name": "l1"}]})");
    Frame();
    EXPECT_FLOAT_EQ(view->FindChild("Content")->localPosition().x, -100);
    EXPECT_FLOAT_EQ(view->FindChild("l1")->localPosition().x, -50) << "realigned once restored";
}

TEST_F(SceneOps, ScriptedScrollsReachOnlyRegisteredViews) {
    Object* view = Build("sc", R"({"name": "scene2", "components": [{"type": "MoveSceneC"}],
      "children": [{"name": "View", "children": [{"name": "Content"}]}]})");
    Frame();
    auto* move = Object::Create("move")->AddComponent<MoveC>();
    move->sceneName = "scene2";
    move->xPos = -200;
    move->CallOverMethodString = "4";
    // The component was enabled before its fields were set. Switching it off and on makes it act
    // again with the values in place.
    move->object()->SetActive(false);
    move->object()->SetActive(true);
    EXPECT_EQ(Flag(4, 1, 4), -1) << "not registered: nothing";

    panels["scene2"] = view;
    move->object()->SetActive(false);
    move->object()->SetActive(true);
    // The op completes as soon as the scroll has started; the content reaches -200 only after the
    // step below.
    EXPECT_EQ(Flag(4, 1, 4), 1);
    Step(1.2f);
    EXPECT_NEAR(view->FindChild("View/Content")->localPosition().x, -200, 0.01);
}

TEST_F(SceneOps, SettingAViewsPositionWritesItsKeyAndMovesABuiltView) {
    GameManager::cur_level = 4;
    auto* set = Object::Create("set")->AddComponent<changeScenePosition>();
    // Switched off while the fields are filled, so the run that counts begins with the
    // SetActive(true) below.
    set->object()->SetActive(false);
    set->ChangeSceneIndex = 5;
    set->changeValue = -420;
    set->CallOverMethodString = "2";
    set->object()->SetActive(true);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("pos_scene5_4", 0), -420);
    EXPECT_EQ(Flag(4, 1, 2), 1);

    Object* view = Build("scroll", ScrollView(0));
    Frame();
    EXPECT_FLOAT_EQ(ContentX(view), -420) << "a view built later opens there";
    panels["scene5"] = view;
    // The saved -420 is already applied to this view, so only a direct move can bring it to 60
    // without a rebuild.
    set->changeValue = 60;
    set->object()->SetActive(false);
    set->object()->SetActive(true);
    EXPECT_FLOAT_EQ(ContentX(view), 60) << "a built view jumps at once";
}
