// The drawing notebook: page files, painting, page switches, clearing, and
// PNG save and load across a restart.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/Files.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Png.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "support/TestEngine.h"
#include "ui/drawingNotebook.h"

using engine::Object;
using engine::Vec2;

namespace {

// Must match the page's rect size in the notebook JSON, so that one page unit is one pixel of the
// blank sprite.
constexpr int W = 20, H = 10;

// DrawingSettings names its targets by child path, so renaming a child here means changing the
// matching string too. The pen size of 1 and the blue colour are the values the tests expect when
// the pen is restored.
const char* kNotebook = R"({"name": "nb", "components": [{"type": "DrawingSettings", "penSize": 1, "color": "#0000ffff",
   "drawGo": "page", "baseTex": "pages/blank", "ts": ["page/p1", "page/p2", "page/p3", "page/p4", "page/p5"],
   "loadGo": "loading", "showgo": "open", "clearPanel": "clear",
   "biaoqians": ["tabs/1", "tabs/2", "tabs/3", "tabs/4", "tabs/5"]}],
 "children": [
  {"name": "open"}, {"name": "clear", "active": false}, {"name": "loading", "active": false},
  {"name": "page", "rect": {"size": [20, 10]}, "components": [{"type": "Image"}, {"type": "Drawable"}],
   "children": [{"name": "p1", "components": [{"type": "Image"}]}, {"name": "p2", "components": [{"type": "Image"}]},
                {"name": "p3", "components": [{"type": "Image"}]}, {"name": "p4", "components": [{"type": "Image"}]},
                {"name": "p5", "components": [{"type": "Image"}]}]},
  {"name": "tabs", "children": [
   {"name": "1", "children": [{"name": "img", "components": [{"type": "Image"}]}]},
   {"name": "2", "children": [{"name": "img", "components": [{"type": "Image"}]}]},
   {"name": "3", "children": [{"name": "img", "components": [{"type": "Image"}]}]},
   {"name": "4", "children": [{"name": "img", "components": [{"type": "Image"}]}]},
   {"name": "5", "children": [{"name": "img", "components": [{"type": "Image"}]}]}]},
  {"name": "Pen", "components": [{"type": "Image"}]}, {"name": "Eraser", "components": [{"type": "Image"}]},
  {"name": "ClearButton", "components": [{"type": "Image"}]}]})";

// RGBA at page pixel (x, y), y counted from the bottom row.
uint32_t PixelOf(const engine::Sprite& s, int x, int y) {
    uint32_t v;
    // Sprite rows are stored from the top, so y is flipped: pixel (12, 5) of a 20 by 10 page is in
    // stored row 4 and starts at byte (4 * 20 + 12) * 4 = 368. Copying the four bytes avoids an
    // unaligned read.
    std::memcpy(&v, s.pixels->data() + (size_t(s.height - 1 - y) * size_t(s.width) + size_t(x)) * 4, 4);
    return v;
}

// Boots an engine with one notebook on a canvas and drives it with pointer events. Page shows the
// canvas in memory, Saved the file on disk, and the tests compare the two to see when a page is
// written.
class Notebook : public ::testing::Test {
protected:
    testing_support::TestEngine app;
    // These three pointers belong to the current run. Boot sets them again after a restart, and a
    // copy kept from before must not be used.
    Object* nb = nullptr;
    DrawingSettings* ds = nullptr;
    Drawable* canvas = nullptr;
    const uint32_t white = Drawable::Pack({1, 1, 1, 1});
    const uint32_t blue = Drawable::Pack({0, 0, 1, 1});

    void SetUp() override {
        engine::Sprite blank;
        blank.width = W;
        blank.height = H;
        // Every byte is 255, which makes the page opaque white, the same value as the white
        // constant.
        blank.pixels = std::make_shared<std::vector<uint8_t>>(size_t(W * H * 4), uint8_t(255));
        auto png = engine::EncodePng(blank);
        ASSERT_TRUE(png);
        app.AddContent("pages/blank.png", *png);
        app.AddContent("t/nb.json", kNotebook);
        // Comes last because Boot instantiates the notebook, which needs both content files.
        Boot();
    }
    void Boot() {
        Object* c = Object::Create("Canvas_ui");
        c->AddComponent<ui::Canvas>();
        nb = engine::Resources::Instantiate("t/nb", c);
        ds = nb->GetComponent<DrawingSettings>();
        canvas = nb->FindChild("page")->GetComponent<Drawable>();
        // One frame lets the notebook do its start-up work, so the page files exist when a test
        // body begins.
        app->Frame(0.02f);
    }
    void Restart() {
        app.Restart();
        Boot();
    }
    std::string File(int n) const { return app.data() + "/cg/s" + std::to_string(n) + ".png"; }
    // Reads the disk anew on each call and gives null for a missing or undecodable file, so check
    // the result before dereferencing it.
    std::shared_ptr<engine::Sprite> Saved(int n) const {
        auto bytes = engine::ReadWholeFile(File(n));
        return bytes ? engine::DecodePng(*bytes) : nullptr;
    }
    // Screen point over page pixel (x, y).
    static Vec2 At(float x, float y) {
        // The page is centred on the screen, so page pixel (10, 5) maps to the exact middle and
        // (14, 5) lies four scaled pixels to its right.
        return {engine::Input::kReferenceWidth / 2 + (x - W / 2.f) * ds_aa(), engine::Input::kReferenceHeight / 2 + (y - H / 2.f) * ds_aa()};
    }
    // Screen units per page pixel, used for both axes. It has to agree with the scale the page is
    // shown at, or the events land on other pixels.
    static float ds_aa() { return engine::Input::kReferenceWidth / engine::Input::kReferenceHeight / 1.775f; }
    // Each event gets a frame of its own, so a press, move and release are handled as separate
    // steps.
    void Down(Vec2 p) {
        engine::Input::Push({engine::PointerEventType::Down, p});
        app->Frame(0.02f);
    }
    void Move(Vec2 p) {
        engine::Input::Push({engine::PointerEventType::Move, p});
        app->Frame(0.02f);
    }
    void Up(Vec2 p) {
        engine::Input::Push({engine::PointerEventType::Up, p});
        app->Frame(0.02f);
    }
    const engine::Sprite& Page() { return *canvas->drawable_sprite; }
    // Counts whatever differs from opaque white, so erased pixels are not counted and a change in
    // alpha alone is.
    int Coloured(const engine::Sprite& s) {
        int n = 0;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) n += PixelOf(s, x, y) != white;
        return n;
    }
};

TEST_F(Notebook, FirstRunCreatesTheFolderAndFiveBlankPagesThenLoadsThem) {
    // SetUp has already booted once on an empty data folder, so the creation message is in the
    // history by now.
    const auto& log = engine::Log::History();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.find("文件夹不存在,创建") != std::string::npos; }));
    for (int n = 1; n <= 5; ++n) {
        auto page = Saved(n);
        ASSERT_TRUE(page) << n;
        EXPECT_EQ(page->width, W);
        EXPECT_EQ(Coloured(*page), 0);
        auto held = nb->FindChild("page/p" + std::to_string(n))->GetComponent<ui::Image>()->sprite();
        ASSERT_TRUE(held && held->pixels) << n;
    }
    // Loading leaves the page hidden; it becomes active through Show.
    EXPECT_FALSE(nb->FindChild("page")->activeSelf());
}

TEST_F(Notebook, DrawingSurvivesHidingAndARestart) {
    ds->Show();
    app->Frame(0.02f);
    ASSERT_TRUE(nb->FindChild("page")->activeSelf());
    Down(At(10, 5));
    Move(At(14, 5));
    Up(At(14, 5));
    EXPECT_EQ(PixelOf(Page(), 10, 5), blue);
    // No event touched this pixel: it is blue because the move from column 10 to 14 is filled in.
    EXPECT_EQ(PixelOf(Page(), 12, 5), blue);  // the segment between the stamps
    EXPECT_EQ(PixelOf(Page(), 10, 8), white);
    // Hiding writes the current page, and does so before returning, as the file is read on the
    // next line without a frame between.
    ds->Hide();
    auto saved = Saved(1);
    ASSERT_TRUE(saved);
    EXPECT_EQ(PixelOf(*saved, 12, 5), blue);

    Restart();
    ds->Show();
    app->Frame(0.02f);
    // The canvas of the new run was built from the saved file, so the stroke must have survived
    // both encoding and loading.
    EXPECT_EQ(PixelOf(Page(), 12, 5), blue);
    EXPECT_EQ(PixelOf(Page(), 12, 8), white);
}

TEST_F(Notebook, APressStartedOffThePageDrawsNothingUntilPressedAgain) {
    ds->Show();
    app->Frame(0.02f);
    // This point is off the page. The press is then ignored until release, even when the pointer
    // moves onto the page.
    Down({40, 40});
    Move(At(10, 5));
    Move(At(12, 5));
    EXPECT_EQ(Coloured(Page()), 0);
    Up(At(12, 5));
    Down(At(12, 5));
    Up(At(12, 5));
    EXPECT_GT(Coloured(Page()), 0);
}

TEST_F(Notebook, AStrokeThatLeavesThePageComesBackAsANewStroke) {
    ds->Show();
    app->Frame(0.02f);
    Down(At(2, 5));
    // Leaving the page breaks the stroke, so coming back starts at column 17 and not at column 2.
    Move({40, 40});
    Move(At(17, 5));
    Up(At(17, 5));
    EXPECT_EQ(PixelOf(Page(), 2, 5), blue);
    EXPECT_EQ(PixelOf(Page(), 17, 5), blue);
    EXPECT_EQ(PixelOf(Page(), 10, 5), white);  // no line across the gap
}

TEST_F(Notebook, StampsAtTheEdgeColourOnlyPixelsOfThePage) {
    ds->Show();
    app->Frame(0.02f);
    // A width of 2 colours two pixels to every side, a 5 by 5 square. At the corner (0, 0) three
    // columns and three rows of it are on the page, hence 9.
    canvas->SetPenWidth(2);
    canvas->SetPenColour({0, 0, 1, 1});
    canvas->cur_colors.assign(size_t(W * H), white);
    canvas->Stamp(0, 0);
    int n = int(std::count(canvas->cur_colors.begin(), canvas->cur_colors.end(), blue));
    EXPECT_EQ(n, 9);  // columns 0..2, rows 0..2
    canvas->cur_colors.assign(size_t(W * H), white);
    canvas->Stamp(W - 1, 4);  // the right edge does not wrap into the next row
    // Column 20 of row 4 would have index 4 * 20 + 20 = 100, which is column 0 of row 5. Without a
    // check on the column the stamp would colour it.
    EXPECT_EQ(canvas->cur_colors[size_t(5 * W + 0)], white);
    // Columns 17 to 19 and rows 2 to 6 remain, so 15 pixels.
    EXPECT_EQ(int(std::count(canvas->cur_colors.begin(), canvas->cur_colors.end(), blue)), 3 * 5);
    canvas->cur_colors.assign(size_t(W * H), white);
    // Width 0 stamps a single pixel, so the segment gives exactly 20 coloured pixels if it has no
    // gaps and does not spill into other rows.
    canvas->SetPenWidth(0);
    canvas->Segment({0, 3}, {W - 1, 3});
    EXPECT_EQ(int(std::count(canvas->cur_colors.begin(), canvas->cur_colors.end(), blue)), W);
}

// A spacing far below a pixel (or none at all) draws the same line and ends.
TEST_F(Notebook, TinyOrNoStampSpacingStillDrawsTheWholeSegment) {
    ds->Show();
    app->Frame(0.02f);
    canvas->SetPenWidth(0);
    canvas->SetPenColour({0, 0, 1, 1});
    // The tiny spacing must not turn into a huge number of steps, and the other three cannot
    // advance along the line at all.
    for (float spacing : {1e-7f, 0.f, -1.f, std::numeric_limits<float>::quiet_NaN()}) {
        canvas->chazhicishu = spacing;
        canvas->cur_colors.assign(size_t(W * H), white);
        canvas->Segment({0, 3}, {W - 1, 3});
        int n = int(std::count(canvas->cur_colors.begin(), canvas->cur_colors.end(), blue));
        // The comparison is false for NaN too, so it is expected to act like zero and the negative
        // value.
        if (spacing > 0) EXPECT_EQ(n, W) << spacing;
        else EXPECT_EQ(n, 1) << spacing;  // no spacing: the start is stamped once
    }
}

TEST_F(Notebook, SwitchingPagesSavesThePageLeftAndClearingWritesTheBlankPage) {
    ds->Show();
    app->Frame(0.02f);
    ds->SelectCG(2);
    Down(At(5, 5));
    Up(At(5, 5));
    // Switching saves the page being left, so the stroke is in file 2 while the file of page 4
    // stays blank.
    ds->SelectCG(4);
    EXPECT_EQ(PixelOf(*Saved(2), 5, 5), blue);
    EXPECT_EQ(Coloured(*Saved(4)), 0);
    EXPECT_EQ(ds->nowsgoIndex, 4);

    ds->SelectCG(3);
    Down(At(5, 5));
    Up(At(5, 5));
    // Going away and back writes page 3 to disk, so there is a drawing in the file for ClearDraw
    // to remove.
    ds->SelectCG(4);
    ds->SelectCG(3);
    ASSERT_GT(Coloured(*Saved(3)), 0);
    ds->ClearDraw();
    EXPECT_EQ(Coloured(*Saved(3)), 0);
    EXPECT_GT(Coloured(Page()), 0);  // the canvas takes the blank page 0.3 s later
    // Sixteen frames of 0.02 s make 0.32 s, just past the delay.
    for (int i = 0; i < 16; ++i) app->Frame(0.02f);
    EXPECT_EQ(Coloured(Page()), 0);
    // The canvas and the page's image share one sprite object, so what is painted shows in the
    // image without a copy.
    EXPECT_EQ(canvas->drawable_sprite, nb->FindChild("page/p3")->GetComponent<ui::Image>()->sprite());
}

TEST_F(Notebook, ToolsSetTheCanvasPenAndMarkTheirButton) {
    ds->Show();
    ds->SetEraser();
    EXPECT_EQ(canvas->Pen_Width, 10);
    // Erasing is painting with the canvas's reset colour, using a wider pen.
    EXPECT_EQ(canvas->Pen_Colour, canvas->Reset_Colour);
    EXPECT_EQ(nb->FindChild("Eraser")->GetComponent<ui::Image>()->color(), engine::Color(0, 1, 1, 1));
    EXPECT_EQ(nb->FindChild("Pen")->GetComponent<ui::Image>()->color(), engine::Color::White());
    ds->ClearBtn();
    EXPECT_TRUE(nb->FindChild("clear")->activeSelf());
    ds->ClearBack();
    EXPECT_FALSE(nb->FindChild("clear")->activeSelf());
    // Closing the panel also puts the pen back to the size and colour from the settings, so the
    // eraser does not stay selected.
    EXPECT_EQ(canvas->Pen_Width, 1);
    EXPECT_EQ(canvas->Pen_Colour, engine::Color(0, 0, 1, 1));
    ds->SetMarkerWidth(3.7f);
    // The fraction is cut off, not rounded: 3.7 becomes 3.
    EXPECT_EQ(canvas->Pen_Width, 3);
}

TEST_F(Notebook, AnUnreadablePageLoadsBlankWithoutCrashing) {
    // The damage is done before the restart because pages are loaded from disk during start-up.
    ASSERT_TRUE(engine::WriteFileAtomic(File(2), "not a png"));
    engine::Log::ClearHistory();
    Restart();
    auto held = nb->FindChild("page/p2")->GetComponent<ui::Image>()->sprite();
    ASSERT_TRUE(held && held->pixels);
    EXPECT_EQ(Coloured(*held), 0);
}

TEST(Png, EncodesAndDecodesPixelsExactly) {
    engine::Sprite s;
    s.width = 3;
    s.height = 2;
    // Six pixels of four bytes. Some have partial or zero alpha, so the exact comparison below
    // would fail if colours were multiplied by alpha on the way.
    s.pixels = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{
        255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 1, 2, 3, 4, 250, 251, 252, 253, 9, 8, 7, 6});
    auto png = engine::EncodePng(s);
    ASSERT_TRUE(png);
    // A PNG file starts with one non-text byte, so the letters begin at index 1.
    EXPECT_EQ(png->substr(1, 3), "PNG");
    auto back = engine::DecodePng(*png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(*back->pixels, *s.pixels);
    EXPECT_EQ(engine::DecodePng("garbage"), nullptr);
    // With no size or pixels set there is nothing to encode, and the result must be empty, not a
    // broken file.
    engine::Sprite empty;
    EXPECT_FALSE(engine::EncodePng(empty));
}

}  // namespace
