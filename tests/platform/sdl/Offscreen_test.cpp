// The offscreen frame: colours, sprites, fills, texts with CJK glyphs, clips.
#include "platform/sdl/Offscreen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/Log.h"

using namespace engine;
using namespace engine::sdl;

namespace {

// Corners go lower-left, upper-left, upper-right, lower-right in y-up world units, with x, y as
// the lower-left corner. Tests that move or turn a quad rely on this order.
DrawQuad Box(float x, float y, float w, float h, Color c) {
    DrawQuad q;
    q.corners[0] = {x, y};
    q.corners[1] = {x, y + h};
    q.corners[2] = {x + w, y + h};
    q.corners[3] = {x + w, y};
    q.color = c;
    return q;
}

// Screen pixel of a world point (y up, centred).
uint32_t At(const Offscreen& o, float wx, float wy) { return o.PixelAt(int(wx + 640), int(360 - wy)); }

// PixelAt packs a pixel as 0xRRGGBBAA. Opaque black is also what an untouched pixel of the frame
// reads as.
constexpr uint32_t kRed = 0xFF0000FF, kBlue = 0x0000FFFF, kBlack = 0x000000FF;

// Screen x is world x + 640 and screen y is 360 - world y, so the clip from 840 to 890 keeps world
// x 200 to 250 of a box that runs to 400. The samples at 220 and 300 fall on either side of that
// edge.
TEST(Offscreen, DrawsQuadsInOrderWithAlphaAndFill) {
    Offscreen o;
    ASSERT_TRUE(o.ok());
    DrawList l;
    l.push_back({Box(-100, -100, 200, 200, {1, 0, 0, 1}), {}});
    l.push_back({Box(0, -100, 100, 100, {0, 0, 1, 1}), {}});     // later is on top
    l.push_back({Box(-100, 0, 50, 50, {0, 0, 1, 0.5f}), {}});    // half alpha over red
    auto fill = Box(-300, -100, 100, 100, {1, 0, 0, 1});
    fill.fill = FillMethod::Horizontal;
    // A quarter of a 100 wide box starting at -300 ends at -275, so -290 is painted and -260 is
    // not.
    fill.fillAmount = 0.25f;
    l.push_back({fill, {}});
    auto clipped = Box(200, -100, 200, 200, {0, 0, 1, 1});
    l.push_back({clipped, Rect{840, 260, 50, 200}});  // screen x 840..890
    o.Draw(l);
    EXPECT_EQ(At(o, -50, -50), kRed);
    EXPECT_EQ(At(o, 50, -50), kBlue);
    // Half-transparent blue over red leaves about 127 red and 128 blue. The shifts pick those two
    // bytes out of the packed pixel, and the tolerance of 2 absorbs rounding in the blend.
    uint32_t mixed = At(o, -80, 20);
    EXPECT_NEAR(int(mixed >> 24), 128, 2);
    EXPECT_NEAR(int((mixed >> 8) & 0xFF), 127, 2);
    EXPECT_EQ(At(o, -290, -50), kRed);
    EXPECT_EQ(At(o, -260, -50), kBlack);  // beyond the quarter
    EXPECT_EQ(At(o, 220, 0), kBlue);
    EXPECT_EQ(At(o, 300, 0), kBlack);
    EXPECT_EQ(At(o, 500, 300), kBlack);
}

TEST(Offscreen, DrawsSpritePixelsAndTints) {
    auto sprite = std::make_shared<Sprite>();
    // Two pixels side by side, white then green, stretched over a 100 wide quad: each covers 50
    // units, so x = 20 samples the first and x = 80 the second.
    sprite->width = 2;
    sprite->height = 1;
    sprite->pixels = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{255, 255, 255, 255, 0, 255, 0, 255});
    Offscreen o;
    DrawList l;
    auto q = Box(0, 0, 100, 50, {1, 0, 0, 1});  // tinted red: white -> red, green -> black
    q.sprite = sprite;
    l.push_back({q, {}});
    o.Draw(l);
    EXPECT_EQ(At(o, 20, 25), kRed);
    EXPECT_EQ(At(o, 80, 25), kBlack);
    // Changed pixels show once the version moves on.
    (*sprite->pixels)[4] = 255;
    sprite->version++;
    // With a white tint the sprite's own colours show. The write above raised the red byte of the
    // second pixel, so green (0, 255, 0) has become yellow (255, 255, 0).
    l[0] = {Box(0, 0, 100, 50, Color::White()), {}};
    std::get<DrawQuad>(l[0].what).sprite = sprite;
    o.Draw(l);
    EXPECT_EQ(At(o, 80, 25), 0xFFFF00FF);
}

// Counts pixels that differ from the black background inside a half-open box: x1 and y1 are not
// included. Any non-black shade counts, so the soft edges of glyphs add to the sum.
int InkIn(const Offscreen& o, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (o.PixelAt(x, y) != kBlack) ++n;
    return n;
}

TEST(Offscreen, DrawsChineseJapaneseAndEnglishAndCachesLayouts) {
    Offscreen o;
    DrawList l;
    const char* lines[] = {"中文：你好，世界", "日本語：こんにちは", "English <color=#ff0000>red</color>", "\xF0\x9F\x98\x80 \xe2\x98\x83 glyphs"};
    for (int i = 0; i < 4; ++i) {
        DrawText t;
        // Rect 600x60 whose top-left is at world (-600, 300 - 80 i).
        t.toWorld = Mat2D{1, 0, 0, -1, -600, 300.f - 80.f * float(i)};
        t.style.text = lines[i];
        t.style.fontSize = 40;
        t.style.width = 600;
        t.style.height = 60;
        t.style.color = Color::White();
        l.push_back({t, {}});
    }
    o.Draw(l);
    for (int i = 0; i < 4; ++i) {
        // World y 300 - 80 i is screen y 60 + 80 i, and world x -600 is screen x 40. The third
        // line, for one, occupies rows 220 to 280, which is where the search for red looks below.
        int top = 60 + 80 * i;
        EXPECT_GT(InkIn(o, 40, top, 640, top + 60), 300) << lines[i];
    }
    // The text rects end at x = 640, so ink from 700 on would mean that a line ran out of its box.
    EXPECT_EQ(InkIn(o, 700, 0, 1280, 720), 0);
    // The red run is red.
    bool sawRed = false;
    for (int x = 40; x < 640 && !sawRed; ++x)
        for (int y = 220; y < 280; ++y)
            if (o.PixelAt(x, y) >> 8 == 0xFF0000) sawRed = true;
    EXPECT_TRUE(sawRed);
    // One layout is cached for each distinct text. Drawing the same list again must find all four
    // and add none.
    EXPECT_EQ(o.cachedTexts(), 4u);
    o.Draw(l);
    EXPECT_EQ(o.cachedTexts(), 4u);
    auto png = std::filesystem::temp_directory_path() / "offscreen_text_test.png";
    EXPECT_TRUE(o.SavePng(png.string()));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
    std::filesystem::remove(png);
}

}  // namespace

// The window redraws only what changed; the result must equal a whole redraw.
TEST(Offscreen, RedrawingOnlyTheChangesMatchesAWholeFrame) {
    // 64 bytes are 4 x 4 pixels of 4 bytes, all 200. Alpha is 200 too, so the picture is blended
    // with what lies under it, and a partial redraw that blended twice over old pixels would give
    // a different colour.
    auto sprite = std::make_shared<Sprite>();
    sprite->width = 4;
    sprite->height = 4;
    sprite->pixels = std::make_shared<std::vector<uint8_t>>(64, 200);
    auto pictured = [&](DrawQuad q) {
        q.sprite = sprite;
        return q;
    };
    DrawText label;
    label.style.text = "Gold 12";
    label.style.fontSize = 24;
    label.style.color = Color::White();
    label.style.width = 200;
    label.style.height = 40;
    label.toWorld = Mat2D::TRS({-500, 300}, 0, {1, -1});  // rect space runs y down
    DrawList before;
    before.push_back({Box(-640, -360, 1280, 720, {0.2f, 0.3f, 0.4f, 1}), {}});
    before.push_back({pictured(Box(-200, -50, 120, 90, {1, 1, 1, 0.7f})), {}});
    before.push_back({Box(100, 100, 80, 80, {1, 0, 0, 1}), Rect{700, 400, 60, 300}});  // clipped
    before.push_back({label, {}});
    before.push_back({Box(300, -300, 50, 50, {0, 1, 0, 1}), {}});  // goes away
    // The copy keeps every index, so item 1 and item 3 can be changed in place. The removed box
    // has to be the last entry, as pop_back takes it without shifting the others.
    DrawList after = before;
    std::get<DrawQuad>(after[1].what) = pictured(Box(-180, -40, 120, 90, {1, 1, 1, 0.7f}));  // moved
    std::get<DrawText>(after[3].what).style.text = "Gold 11";                                // the counter ticks
    after.pop_back();

    Offscreen partial, whole;
    ASSERT_TRUE(partial.ok() && whole.ok());
    // DrawChanges builds on the pixels already in the frame, so the list passed as its second
    // argument must be the one last drawn there. The new list comes first.
    partial.Draw(before);
    EXPECT_FALSE(partial.DrawChanges(before, before));  // nothing changed: nothing drawn
    EXPECT_TRUE(partial.DrawChanges(after, before));
    whole.Draw(after);
    int differing = 0;
    // Every second pixel in both directions is compared, a quarter of the frame, which keeps the
    // double loop short.
    for (int y = 0; y < 720; y += 2)
        for (int x = 0; x < 1280; x += 2)
            if (partial.PixelAt(x, y) != whole.PixelAt(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
    // The removed box covered x 300 to 350 and y -300 to -250, so the first point is its centre
    // and the second is plain background beside it. Comparing the two avoids spelling out the
    // rounded background colour.
    EXPECT_EQ(At(partial, 325, -275), At(partial, 400, -200));  // the removed box left nothing behind
}

// Plain fills and copies go straight into the pixels; everything must come out
// exactly as SDL's own renderer draws it: blends at every alpha, faded and
// clipped pictures, tints, scaling, rotation, fractional and off-screen spots.
TEST(Offscreen, DrawingStraightIntoThePixelsMatchesSdlExactly) {
    // Builds a repeatable picture from a seed, with no random numbers, so that a mismatch shows up
    // at the same pixel on each run. The colour sums wrap at 256 through the uint8_t casts, which
    // is intended to spread the values.
    auto picture = [](int w, int h, int seed) {
        auto s = std::make_shared<Sprite>();
        s->path = "mixed/" + std::to_string(seed);
        s->width = w;
        s->height = h;
        s->pixels = std::make_shared<std::vector<uint8_t>>(size_t(w) * size_t(h) * 4);
        auto& p = *s->pixels;
        for (size_t i = 0; i < p.size(); i += 4) {
            size_t n = i / 4;
            p[i] = uint8_t(n * 7 + size_t(seed) * 40);
            p[i + 1] = uint8_t(n * 13);
            p[i + 2] = uint8_t(255 - n * 3);
            // Runs of opaque and clear pixels with every alpha in between.
            size_t band = (n / 37) % 4;
            // Bands are 37 pixels long and repeat after four: pixels 0 to 36 are opaque, 37 to 73
            // clear, and the next 74 have mixed alpha. Since 37 does not divide the widths used,
            // the bands shift from row to row.
            p[i + 3] = band == 0 ? 255 : band == 1 ? 0 : uint8_t(n * 11 + size_t(seed));
        }
        return s;
    };
    auto opaque = std::make_shared<Sprite>();
    opaque->path = "opaque";
    opaque->width = 50;
    opaque->height = 30;
    opaque->pixels = std::make_shared<std::vector<uint8_t>>(50 * 30 * 4, 180);
    // Alpha is the fourth byte of each pixel. Setting it to 255 throughout gives a picture with
    // nothing to blend, the case where a plain copy is enough.
    for (size_t i = 3; i < opaque->pixels->size(); i += 4) (*opaque->pixels)[i] = 255;
    auto mixed = picture(97, 61, 1), small = picture(16, 16, 2);
    auto with = [](DrawQuad q, std::shared_ptr<Sprite> s) {
        q.sprite = std::move(s);
        return q;
    };
    // The order of this list matters twice: later items blend over earlier ones, and the
    // changed-region step at the end replaces item 4, the faded picture, by its index.
    DrawList list;
    list.push_back({Box(-640, -360, 1280, 720, {0.1f, 0.5f, 0.9f, 1}), {}});
    list.push_back({Box(-300.4f, 100.7f, 201.5f, 80.2f, {0.9f, 0.2f, 0.1f, 0.37f}), {}});  // blended fill
    list.push_back({Box(-660.5f, 300.5f, 120, 90, {1, 1, 0, 0.8f}), {}});                  // off the top-left
    list.push_back({with(Box(-100, -100, 97, 61, Color::White()), mixed), {}});             // unscaled blend
    list.push_back({with(Box(-60.6f, -80.3f, 97, 61, {1, 1, 1, 0.55f}), mixed), {}});      // faded
    list.push_back({with(Box(600, 340, 97, 61, Color::White()), mixed), {}});               // half off screen
    list.push_back({with(Box(0, 0, 150, 90, Color::White()), mixed), {}});                  // scaled
    list.push_back({with(Box(200, 0, 97, 61, {1, 0.5f, 0.5f, 1}), mixed), {}});             // tinted
    list.push_back({with(Box(-400, -300, 50, 30, Color::White()), opaque), {}});            // plain copy
    list.push_back({with(Box(-380, -290, 50, 30, {1, 1, 1, 0.4f}), opaque), {}});
    list.push_back({with(Box(100, -200, 97, 61, Color::White()), mixed), Rect{700, 150, 40, 30}});  // masked
    list.push_back({Box(-500, 0, 300, 200, {0, 1, 0, 0.5f}), Rect{150, 350, 100, 100}});             // masked fill
    DrawQuad turned = with(Box(-200, 200, 16, 16, Color::White()), small);
    // Turns the quad about its lower-left corner (-200, 200) with cosine 0.8 and sine 0.6. As 0.64
    // + 0.36 = 1 the size is kept: the corner at (-184, 200) goes to (-187.2, 209.6).
    for (auto& c : turned.corners) c = {-200 + (c.x + 200) * 0.8f - (c.y - 200) * 0.6f, 200 + (c.x + 200) * 0.6f + (c.y - 200) * 0.8f};
    list.push_back({turned, {}});
    for (int i = 0; i < 40; ++i)  // many small copies at fractional spots, some over each other
        list.push_back({with(Box(-600 + i * 29.3f, -340 + float(i % 7) * 11.7f, 16, 16, Color::White()), small), {}});
    const char* words[] = {"金币 x 120", "扉が開かない。", "Tap the <color=#ffcc00>drawer</color>."};
    for (int i = 0; i < 6; ++i) {
        DrawText t;
        t.style.text = words[i % 3];
        t.style.richText = true;
        t.style.fontSize = 18 + i * 3;
        t.style.color = Color::White();
        t.style.width = 320;
        t.style.height = 60;
        // Position steps of 0.3 and 70.6 put the texts on different fractions of a pixel, so
        // rounding of glyph positions is compared as well.
        t.toWorld = Mat2D::TRS({-620.5f + float(i) * 0.3f, 250 - float(i) * 70.6f}, 0, {1, -1});
        // Odd texts are faded. Only the last one is clipped, to the leftmost 120 columns of the
        // screen, while it starts near x = 21 and so is cut partway.
        t.alpha = i % 2 ? 0.65f : 1;
        list.push_back({t, i == 5 ? std::optional<Rect>(Rect{0, 0, 120, 720}) : std::nullopt});
    }

    Offscreen direct, viaSdl;
    ASSERT_TRUE(direct.ok() && viaSdl.ok());
    // The one difference between the two frames. Both get the same lists in the same order, so a
    // differing pixel comes from the way of drawing.
    viaSdl.SetDirectDrawing(false);
    for (int round = 0; round < 2; ++round) {  // the second round draws from the caches
        direct.Draw(list);
        viaSdl.Draw(list);
        // The counter is raised only for a pixel that differs, and the text is built just for the
        // first such pixel, so a failure names one spot with both values instead of flooding the
        // output.
        int differing = 0;
        std::string first;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x)
                if (direct.PixelAt(x, y) != viaSdl.PixelAt(x, y) && differing++ == 0)
                    first = std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(direct.PixelAt(x, y)) +
                            " against " + std::to_string(viaSdl.PixelAt(x, y));
        EXPECT_EQ(differing, 0) << "round " << round << ", first at " << first;
    }
    // And a redraw of a changed region agrees too.
    DrawList moved = list;
    std::get<DrawQuad>(moved[4].what) = with(Box(-50, -70, 97, 61, {1, 1, 1, 0.55f}), mixed);
    // The direct frame still holds the list from the second round, which is what DrawChanges needs
    // as its old state. The other frame is drawn whole and serves as the reference.
    EXPECT_TRUE(direct.DrawChanges(moved, list));
    viaSdl.Draw(moved);
    int differing = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) differing += direct.PixelAt(x, y) != viaSdl.PixelAt(x, y);
    EXPECT_EQ(differing, 0);
}
