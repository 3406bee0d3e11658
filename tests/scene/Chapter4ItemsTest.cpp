// The chapter-4 items walk-through, then a real restart of the app on the same
// data folder: the chest, its lock, the stand and the bar are as they were left.
#include <sstream>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/headless/ScriptRunner.h"
#include "support/TestEngine.h"

// ASSERT_EQ leaves the test at the first failure, so the restart half runs only after the script
// has returned 0. Both runners write to the same out stream, so a failure after the restart also
// prints what the first run logged.
TEST(Chapter4Items, EverythingIsAsLeftAfterARestart) {
    testing_support::TestEngine app(testing_support::BundledContent());
    app->Start("gameScene");
    std::ostringstream out;
    {
        // The inner block ends this runner before Restart(), so no runner made for the first run
        // is still alive when the app comes up again.
        engine::ScriptRunner runner(*app, out);
        ASSERT_EQ(runner.RunFile(std::string(GAME_SOURCE_DIR) + "/tests/scripts/chapter4_items.txt"), 0) << out.str();
    }
    // Saved state reaches the file at the end of a frame; without frames here the script's last
    // changes could be missing after the restart.
    app->Step(0.5f);
    app.Restart();
    // The test starts the scene itself after the restart, as it did the first time; the checks
    // below need it loaded.
    app->Start("gameScene");
    engine::ScriptRunner runner(*app, out);
    // Both prefixes end in a slash, so chest + "locked" gives
    // Canvas_scene/txRoot/s3_guizi3/root/locked.
    const std::string chest = "Canvas_scene/txRoot/s3_guizi3/root/";
    const std::string bar = "Canvas_ui/Root/uiPanel/itemRoot/root/Viewport/root/";
    // Steps run in order: the first wait lets the scene come up, and the taps on btn_3 and
    // Button_bag come before the checks on the chest and the bar they open.
    EXPECT_EQ(runner.Run({
                  "wait 1.5",
                  // back in the cellar, where the game stopped; the chest stands open
                  "expect-active Canvas_scene/sceneRoot/scene3",
                  "expect-active Canvas_scene/sceneRoot/scene3/openGuiziRoot/3",
                  "expect-inactive Canvas_scene/sceneRoot/scene3/openGuiziRoot/3/g4_s3_Gear",
                  "tap Canvas_scene/sceneRoot/scene3/btn_3",
                  "wait 0.6",
                  "expect-active " + chest + "lock/itemRoot/g4_s1_Key",
                  "expect-active " + chest + "unlocked",
                  "expect-inactive " + chest + "locked",
                  "expect-active " + chest + "inside",
                  "expect-inactive " + chest + "inside/item1",
                  // the finished stand stays in place of the stand
                  "expect-inactive " + chest + "stand",
                  "expect-active " + chest + "standDone",
                  "expect-active " + chest + "standDone/g4_s3_Gear",
                  "tap Canvas_ui/Root/uiPanel/Button_bag",
                  "wait 0.6",
                  "expect-missing " + bar + "g4_s1_Key",
                  "expect-missing " + bar + "g4_s3_Gear",
                  "expect-missing " + bar + "g4_s2_FullFlashlight",
              }),
              0)
        << out.str();
}

#include "core/gameSceneManager.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"

TEST(Chapter4Items, TheLookPanelShowsTheSelectedItemsPictureAndDescription) {
    testing_support::TestEngine app(testing_support::BundledContent());
    app->Start("gameScene");
    app->Step(1.f);
    // The instance is a weak reference, so it is locked and checked before use; the step above
    // gives the scene time to set it.
    auto* root = gameSceneManager::instance.lock();
    ASSERT_NE(root, nullptr);
    // Only the object's name ties the slot to an item: nothing is added to the inventory, yet the
    // panel finds picture and text from "g4_s2_Battery".
    engine::Object* slot = engine::Object::Create("g4_s2_Battery");
    root->seleOBJ = slot;
    engine::Object* panel = root->showPanel("Event_zhi", false, true);
    ASSERT_NE(panel, nullptr);
    panel->SendMessage("show");
    app->Step(1.f);
    auto* image = panel->FindChild("image")->GetComponent<ui::Image>();
    // The sprite path is the chapter folder plus the slot's name: item4/ + g4_s2_Battery.
    EXPECT_EQ(image->spriteName(), "item4/g4_s2_Battery");
    EXPECT_EQ(panel->FindChild("miaoshu")->GetComponent<ui::Text>()->text(), "A battery that still holds a charge.");
    EXPECT_NEAR(panel->FindChild("image")->localScale().x, 1.f, 1e-4);
    EXPECT_TRUE(panel->FindChild("return")->activeSelf());
}
