// Frames of a test template drawn offscreen: canvas order, tree order, sprite
// renderers, groups, masks and texts in Chinese, Japanese and English.
#include "platform/sdl/SceneDrawer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/sdl/Offscreen.h"
#include "platform/ui/Graphic.h"

namespace fs = std::filesystem;
using namespace engine;
using namespace engine::sdl;

namespace {

// The canvas with the higher sortingOrder is listed first, so drawing in file order would bury the
// texts under the other canvas's background. Rect positions count from the centre of the parent:
// "under" at (-560, 300) is centred on screen point (80, 660) and spans x 30 to 130, while "over"
// spans 50 to 150. The two red and green boxes therefore overlap from 50 to 130.
const char* kTemplate = R"({
  "name": "shot",
  "roots": [
    {"name": "Canvas_top", "rect": {"size": [1280, 720]},
     "components": [{"type": "Canvas", "sortingOrder": 5}],
     "children": [
       {"name": "zh", "rect": {"pos": [0, 200], "size": [1000, 80]},
        "components": [{"type": "Text", "text": "中文：侦探事务所，欢迎光临！", "fontSize": 48, "color": "#ffffff", "alignment": "MiddleCenter"}]},
       {"name": "ja", "rect": {"pos": [0, 100], "size": [1000, 80]},
        "components": [{"type": "Text", "text": "日本語：扉が開かない。鍵はどこ？", "fontSize": 48, "color": "#ffffff", "alignment": "MiddleCenter"}]},
       {"name": "en", "rect": {"pos": [0, 0], "size": [1000, 80]},
        "components": [{"type": "Text", "text": "English: the <color=#ff0000>red</color> key opens the drawer", "fontSize": 40, "color": "#ffffff", "alignment": "MiddleCenter"}]},
       {"name": "wrap", "rect": {"pos": [0, -120], "size": [420, 120]},
        "components": [{"type": "Text", "text": "A long line that has to wrap inside its box, 然后继续写中文。", "fontSize": 28, "color": "#ffff00"}]},
       {"name": "hidden", "rect": {"pos": [-500, -300], "size": [100, 100]},
        "components": [{"type": "CanvasGroup", "alpha": 0}],
        "children": [{"name": "img", "rect": {"size": [100, 100]}, "components": [{"type": "Image", "color": "#00ff00"}]}]},
       {"name": "mask", "rect": {"pos": [500, -300], "size": [50, 50]},
        "components": [{"type": "RectMask2D"}],
        "children": [{"name": "big", "rect": {"size": [200, 200]}, "components": [{"type": "Image", "color": "#0000ff"}]}]}
     ]},
    {"name": "Canvas_bottom", "rect": {"size": [1280, 720]},
     "components": [{"type": "Canvas", "sortingOrder": 0}],
     "children": [
       {"name": "bg", "rect": {"size": [1280, 720]}, "components": [{"type": "Image", "color": "#203040"}]},
       {"name": "under", "rect": {"pos": [-560, 300], "size": [100, 100]}, "components": [{"type": "Image", "color": "#ff0000"}]},
       {"name": "over", "rect": {"pos": [-540, 300], "size": [100, 100]}, "components": [{"type": "Image", "color": "#00ff00"}]}
     ]},
    {"name": "world", "position": [300, -250], "scale": [10, 10, 1],
     "components": [{"type": "SpriteRenderer", "sprite": "dot"}]},
    {"name": "missing", "components": [{"type": "SpriteRenderer", "sprite": "noSuchPicture"}]}
  ]
})";

// Gives each test a running engine on a content folder of its own under the temp directory,
// holding one template and one picture. The engine must go before the folder does, because its
// content and data directories lie inside it.
class SceneDrawerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("scene_drawer_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "content/scenes");
        std::ofstream(root_ / "content/scenes/shot.json") << kTemplate;
        // An 8x8 magenta PNG.
        static const char kPng[] =
            "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00\x00\x08"
            "\x08\x06\x00\x00\x00\xc4\x0f\xbe\x8b\x00\x00\x00\x13\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xf0\xff"
            "\x3f\x3e\xcc\x30\x32\x14\x00\x00\x83\xe6\xbf\x41\x07\x67\x5d\xef\x00\x00\x00\x00\x49\x45\x4e\x44"
            "\xae\x42\x60\x82";
        // The picture contains zero bytes, so it is written with an explicit length; streaming it
        // as a C string would stop at the first of them. The -1 leaves out the terminator that the
        // literal adds.
        std::ofstream(root_ / "content/dot.png", std::ios::binary).write(kPng, sizeof kPng - 1);
        Log::SetEcho(false);
        AppSettings s;
        s.contentDir = (root_ / "content").string();
        s.dataDir = (root_ / "data").string();
        s.headless = true;
        engine_ = std::make_unique<Engine>(s);
        engine_->Start("shot");
        // Tests start with the scene loaded and one frame already run.
        engine_->Frame(1.f / 30);
    }
    void TearDown() override {
        engine_.reset();
        Log::SetEcho(true);
        fs::remove_all(root_);
    }
    // Pixel at a screen point (reference pixels, origin lower-left).
    uint32_t At(const Offscreen& o, int x, int y) { return o.PixelAt(x, 719 - y); }
    // Counts the pixels in a half-open box that are not exactly bg. The background is a parameter
    // because it turns from blue-grey to black once a test hides "bg".
    int Ink(const Offscreen& o, int x0, int y0, int x1, int y1, uint32_t bg) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (At(o, x, y) != bg) ++n;
        return n;
    }
    fs::path root_;
    std::unique_ptr<Engine> engine_;
};

// The "#203040" of the "bg" image with full alpha, in the RRGGBBAA order of PixelAt.
constexpr uint32_t kBg = 0x203040FF;

TEST_F(SceneDrawerTest, DrawsCanvasesInOrderWithTextsGroupsAndMasks) {
    Offscreen o;
    o.Draw(BuildDrawList());
    EXPECT_EQ(At(o, 640, 600), kBg);       // the lower canvas's background shows
    EXPECT_EQ(At(o, 40, 660), 0xFF0000FF);  // only "under" covers here
    EXPECT_EQ(At(o, 110, 660), 0x00FF00FF); // the later sibling is on top
    // The three rows are the texts at heights 200, 100 and 0 above the centre, 360. Each rect is
    // 1000 x 80, hence x from 140 to 1140 and 40 rows to either side.
    for (int y : {560, 460, 360}) EXPECT_GT(Ink(o, 140, y - 40, 1140, y + 40, kBg), 1000) << y;
    // The wrapped text is centred on (640, 240) with size 420 x 120, which gives this box.
    EXPECT_GT(Ink(o, 430, 180, 850, 300, kBg), 500);  // the wrapped lines
    EXPECT_EQ(At(o, 140, 60), kBg);                   // a group at alpha 0 hides its subtree
    // The mask is 50 wide around x = 1140, so it ends at 1165. The blue image inside it reaches to
    // 1240, so the sample at 1180 is within the image but outside the mask.
    EXPECT_EQ(At(o, 1140, 60), 0x0000FFFF);           // inside the mask
    EXPECT_EQ(At(o, 1140 + 40, 60), kBg);             // clipped away
    auto png = root_ / "shot.png";
    ASSERT_TRUE(SaveFrame(png.string()));
    EXPECT_GT(fs::file_size(png), 5000u);
    // Set KEEP_SHOT to a path to look at the picture: the copy is needed because TearDown removes
    // the folder that holds it.
    if (const char* keep = std::getenv("KEEP_SHOT")) fs::copy_file(png, keep, fs::copy_options::overwrite_existing);
}

TEST_F(SceneDrawerTest, FollowsChangesAndSkipsMissingPictures) {
    // One sprite renderer names a picture that does not exist: nothing is drawn
    // for it and nothing breaks. The other draws under the canvases.
    Offscreen o;
    o.Draw(BuildDrawList());
    // The sprite at world (300, -250) sits at screen (940, 110), but the canvas background covers
    // it. Hiding "bg" uncovers it in the next list.
    EXPECT_EQ(At(o, 940, 110), kBg);
    Object::Find("Canvas_bottom/bg")->SetActive(false);
    o.Draw(BuildDrawList());
    EXPECT_EQ(At(o, 940, 110), 0xFF00FFFF);
    // 45 pixels to the right is past the edge of the scaled sprite, where nothing is drawn any
    // more and the frame is plain black.
    EXPECT_EQ(At(o, 940 + 45, 110), 0x000000FF);
    auto* zh = Object::Find("Canvas_top/zh");
    ASSERT_TRUE(zh);
    // An empty text must leave no ink in its row. The row is compared with black, since the
    // background image is hidden by now.
    zh->GetComponent<ui::Text>()->SetText("");
    // At x = 110 both boxes overlap, so hiding the upper one lets the red one through.
    Object::Find("Canvas_bottom/over")->SetActive(false);
    o.Draw(BuildDrawList());
    EXPECT_EQ(Ink(o, 140, 520, 1140, 600, 0x000000FF), 0);
    EXPECT_EQ(At(o, 110, 660), 0xFF0000FF);
    auto* img = Object::Find("Canvas_bottom/under")->GetComponent<ui::Image>();
    // The fields are set directly and the next BuildDrawList picks them up. Half of the box from
    // 30 to 130 ends at x = 80, so 40 stays red and 100 is empty.
    img->type = ui::ImageType::Filled;
    img->fillMethod = ui::FillMethod::Horizontal;
    img->fillAmount = 0.5f;
    o.Draw(BuildDrawList());
    EXPECT_EQ(At(o, 40, 660), 0xFF0000FF);
    EXPECT_EQ(At(o, 100, 660), 0x000000FF);
}

}  // namespace
