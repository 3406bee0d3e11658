// The chapter-4 dark corner played through, then a real restart of the app on
// the same data folder: the carving stays lit, the scale empty, the flashlight kept.
#include <sstream>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/headless/ScriptRunner.h"
#include "support/TestEngine.h"

TEST(Chapter4Variants, TheCornerAndTheScaleAreAsLeftAfterARestart) {
    testing_support::TestEngine app(testing_support::BundledContent());
    app->Start("gameScene");
    std::ostringstream out;
    {
        // Scoped like the block in the items test: the runner is gone before Restart(), and a
        // failed script ends the test here with its log.
        engine::ScriptRunner runner(*app, out);
        ASSERT_EQ(runner.RunFile(std::string(GAME_SOURCE_DIR) + "/tests/scripts/chapter4_variants.txt"), 0)
            << out.str();
    }
    // Half a second of frames lets the last changes be written out before the app is torn down.
    app->Step(0.5f);
    app.Restart();
    app->Start("gameScene");
    engine::ScriptRunner runner(*app, out);
    // The prefix of the corner's close-up; it is checked only after the tap on btn_4 and a short
    // wait.
    const std::string corner = "Canvas_scene/txRoot/s2_guizi4/root/";
    const std::string bar = "Canvas_ui/Root/uiPanel/itemRoot/root/Viewport/root/";
    // Each pair pins both sides of a change: lit on with corner off, scaleEmpty on with scaleHeavy
    // off. A restore that only switched the new state on, leaving the old one showing, would fail.
    // The bar is opened last, since the flashlight's icon is looked up inside it.
    EXPECT_EQ(runner.Run({
                  "wait 1.5",
                  "expect-active Canvas_scene/sceneRoot/scene2",
                  "tap Canvas_scene/sceneRoot/scene2/btn_4",
                  "wait 0.6",
                  "expect-active " + corner + "lit",
                  "expect-inactive " + corner + "corner",
                  "expect-active " + corner + "scaleEmpty",
                  "expect-inactive " + corner + "scaleHeavy",
                  "expect-inactive " + corner + "scale/itemRoot/1",
                  "tap Canvas_ui/Root/uiPanel/Button_bag",
                  "wait 0.6",
                  "expect-active " + bar + "g4_s2_FullFlashlight/daoju",
              }),
              0)
        << out.str();
}
