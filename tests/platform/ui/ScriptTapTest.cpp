#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless/ScriptRunner.h"
#include "platform/ui/Selectable.h"
#include "support/TestEngine.h"
#include "UiTestUtil.h"

using engine::Object;
using testing_support::TestEngine;
using namespace uitest;

// Script taps go through the same routing: the object on top at the tapped object's centre gets it.
TEST(ScriptTap, TapByPathReachesTopmostRaycastTarget) {
    TestEngine eng;
    Object* canvas = MakeCanvas("Canvas_ui");
    Object* root = MakeRect("Root", canvas, 640, 360, 1280, 720, false);
    Object* btn = MakeRect("btn", root, 640, 360, 200, 100);
    int clicks = 0;
    btn->AddComponent<ui::Button>()->onClick().AddListener([&] { ++clicks; });
    std::ostringstream out;
    engine::ScriptRunner runner(*eng, out);
    EXPECT_EQ(runner.Run({"tap Canvas_ui/Root/btn"}), 0) << out.str();
    EXPECT_EQ(clicks, 1);
    // A cover above it takes the next tap.
    MakeRect("cover", canvas, 640, 360, 400, 400);
    EXPECT_EQ(runner.Run({"tap Canvas_ui/Root/btn"}), 0) << out.str();
    EXPECT_EQ(clicks, 1);
}
