#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/headless/ScriptRunner.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "support/TestEngine.h"
#include "platform/ui/UiTestUtil.h"

using engine::Object;
using testing_support::TestEngine;
using namespace uitest;

namespace {

// Runs the check-layout step; returns what it printed when it failed, "" when it passed.
std::string Problems(engine::Engine& eng) {
    std::ostringstream out;
    engine::ScriptRunner runner(eng, out);
    int rc = runner.Run({"check-layout"});
    return rc == 0 ? std::string() : out.str();
}

Object* MakeButton(const std::string& name, Object* parent, float x, float y, float w, float h) {
    Object* b = MakeRect(name, parent, x, y, w, h);
    b->AddComponent<ui::Button>();
    return b;
}

}  // namespace

TEST(LayoutCheck, TappableCoveredByAnotherUnlessBehindAPanelBlocker) {
    TestEngine eng;
    Object* canvas = MakeCanvas("Canvas_ui");
    MakeButton("door", canvas, 640, 360, 200, 100);
    EXPECT_EQ(Problems(*eng), "");

    // A button of a later panel, without a blocker, over the door's centre.
    Object* panel = MakeRect("panel", canvas, 640, 360, 1280, 720, false);
    MakeButton("ok", panel, 660, 360, 120, 60);
    std::string p = Problems(*eng);
    EXPECT_NE(p.find("Canvas_ui/door is covered at its centre by Canvas_ui/panel/ok"), std::string::npos) << p;

    // The panel's full-screen blocker makes the door unreachable on purpose.
    Object* blocker = MakeRect("bg", panel, 640, 360, 1280, 720);
    blocker->SetSiblingIndex(0);
    EXPECT_EQ(Problems(*eng), "");
}

TEST(LayoutCheck, TextThatDoesNotFitItsRect) {
    TestEngine eng;
    Object* canvas = MakeCanvas("Canvas_ui");
    struct Case {
        const char* text;
        int size;
        float w, h;
        bool wrap;
        bool fits;
    } cases[] = {
        {"Start", 24, 200, 40, true, true},
        {"Close the case", 20, 180, 56, true, true},
        {"The flashlight is ready to light the cellar", 28, 200, 40, true, false},  // wraps past its height
        {"Investigate", 40, 120, 60, false, false},                                 // one line, too wide
        {"探偵ノート", 20, 200, 70, true, true},
    };
    for (const Case& c : cases) {
        Object* o = MakeRect("label", canvas, 640, 360, c.w, c.h, false);
        auto* t = o->AddComponent<ui::Text>();
        t->SetText(c.text);
        t->fontSize = c.size;
        t->wrap = c.wrap;
        std::string p = Problems(*eng);
        EXPECT_EQ(p.empty(), c.fits) << c.text << "\n" << p;
        if (!c.fits) EXPECT_NE(p.find("Canvas_ui/label text \""), std::string::npos) << p;
        Object::DestroyImmediate(o);
    }
}

TEST(LayoutCheck, ObjectsOutsideTheScreenOrTheirMask) {
    TestEngine eng;
    Object* canvas = MakeCanvas("Canvas_ui");

    // Partly off the right edge; a picture wider than the screen may stick out.
    Object* badge = MakeRect("badge", canvas, 1270, 400, 40, 28);
    Object* picture = MakeRect("picture", canvas, 900, 360, 2400, 720);
    MakeRect("desk", picture, 1300, 200, 300, 60);
    std::string p = Problems(*eng);
    EXPECT_NE(p.find("Canvas_ui/badge lies partly outside the screen"), std::string::npos) << p;
    EXPECT_EQ(p.find("picture"), std::string::npos) << p;
    Object::DestroyImmediate(badge);
    Object::DestroyImmediate(picture);

    // A bar of slots seen through a viewport: one cut at its edge.
    Object* viewport = MakeRect("viewport", canvas, 640, 100, 228, 76, false);
    viewport->AddComponent<ui::RectMask2D>();
    Object* strip = MakeRect("strip", viewport, 640, 100, 228, 76, false);
    for (int i = 0; i < 3; ++i) MakeRect("slot" + std::to_string(i), strip, 564 + 76 * i, 100, 72, 72);
    EXPECT_EQ(Problems(*eng), "");
    strip->SetAnchoredPosition(strip->anchoredPosition() + engine::Vec2{114, 0});
    p = Problems(*eng);
    EXPECT_NE(p.find("Canvas_ui/viewport/strip/slot1 lies partly outside its mask Canvas_ui/viewport"),
              std::string::npos)
        << p;
    EXPECT_EQ(p.find("slot2"), std::string::npos) << p;  // wholly outside: hidden

    // With a scroll view the player drags them into sight.
    auto* scroll = viewport->AddComponent<ui::ScrollRect>();
    scroll->content = engine::Ref<Object>(strip);
    EXPECT_EQ(Problems(*eng), "");
}
