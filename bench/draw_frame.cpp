// One offscreen frame of a scene view: 300 images (pictures and plain colours)
// and 50 texts in Chinese, Japanese and English, with text layouts cached.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace fs = std::filesystem;

namespace {

// Builds a sprite wholly in memory, four bytes a pixel, row after row from y = 0. The seed goes
// into both the path and the colours, so each seed gives a picture of its own.
std::shared_ptr<engine::Sprite> Picture(int w, int h, int seed) {
    auto s = std::make_shared<engine::Sprite>();
    s->path = "bench/" + std::to_string(seed);
    s->width = w;
    s->height = h;
    s->pixels = std::make_shared<std::vector<uint8_t>>(size_t(w) * size_t(h) * 4);
    auto& p = *s->pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;
            // The casts keep the low eight bits, so the ramps wrap instead of clamping. At x = 127
            // with seed 5 the sum is 508 + 150 = 658, stored as 146.
            p[i] = uint8_t(x * 4 + seed * 30);
            p[i + 1] = uint8_t(y * 4);
            p[i + 2] = uint8_t(seed * 60);
            // Alpha is 0 on every diagonal where x + y is a multiple of 16 and 255 elsewhere, so a
            // picture has holes but no half-transparent pixels of its own.
            p[i + 3] = uint8_t((x + y) % 16 == 0 ? 0 : 255);
        }
    return s;
}

struct SceneView {
    SceneView();
    ~SceneView() { fs::remove_all(root); }
    fs::path root;
    std::unique_ptr<engine::Engine> eng;
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
};

SceneView::SceneView() {
    root = fs::temp_directory_path() / "bench_draw_frame";
    fs::create_directories(root / "content/scenes");
    // The stream is a temporary that closes at the end of this statement, so the scene file is
    // complete on disk before Start asks for "view".
    std::ofstream(root / "content/scenes/view.json") << R"({"name": "view", "roots": []})";
    engine::Log::SetEcho(false);
    engine::AppSettings settings;
    settings.contentDir = (root / "content").string();
    settings.dataDir = (root / "data").string();
    settings.headless = true;
    eng = std::make_unique<engine::Engine>(settings);
    eng->Start("view");

    auto* canvas = engine::Object::Create("Canvas_scene");
    canvas->AddComponent<ui::Canvas>();
    canvas->SetSizeDelta({1280, 720});
    for (int i = 0; i < 6; ++i) pictures.push_back(Picture(128, 128, i));
    for (int i = 0; i < 300; ++i) {
        auto* o = engine::Object::Create("img" + std::to_string(i), canvas);
        o->SetSizeDelta({float(60 + (i % 5) * 20), float(60 + (i % 3) * 20)});
        // The modulo steps scatter the images in a fixed pattern, the same on every run: x stays
        // within -600 to 599 and y within -330 to 329. Image 40 gets 1480 % 1200 - 600 = -320 and
        // 2120 % 660 - 330 = -190.
        o->SetAnchoredPosition({float((i * 37) % 1200 - 600), float((i * 53) % 660 - 330)});
        auto* img = o->AddComponent<ui::Image>();
        // Images whose index divides by 3 keep no sprite and show as plain colour, which makes 100
        // of them against 200 pictures. Image 7 takes pictures[7 % 6], the second one.
        if (i % 3 != 0) img->SetSprite(pictures[size_t(i) % pictures.size()]);
        // Every seventh image, 43 in all, is half transparent, so the frame also pays for blending
        // over what lies below.
        img->SetColor({1, 1, 1, i % 7 == 0 ? 0.5f : 1.f});
    }
    const char* texts[] = {"第一章：失踪的侦探", "扉が開かない。鍵はどこ？", "Tap the <color=#ffcc00>drawer</color> to open it.",
                           "金币 x 120", "ヒントを見る"};
    for (int i = 0; i < 50; ++i) {
        auto* o = engine::Object::Create("txt" + std::to_string(i), canvas);
        o->SetSizeDelta({300, 80});
        o->SetAnchoredPosition({float((i * 97) % 1000 - 500), float((i * 61) % 600 - 300)});
        auto* t = o->AddComponent<ui::Text>();
        // Text, size and alignment cycle with periods 5, 4 and 9, which share no factor, so a
        // combination would repeat only after 180 objects and all 50 texts here differ in at least
        // one of them.
        t->SetText(texts[i % 5]);
        t->fontSize = 20 + (i % 4) * 4;
        t->alignment = ui::TextAnchor(i % 9);
        t->SetColor(engine::Color::White());
    }
    // One frame runs before a benchmark builds its first draw list, so the new objects have been
    // through the engine once.
    eng->Frame(1.f / 30);
}

void BM_DrawSceneViewFrame(benchmark::State& state) {
    SceneView view;
    engine::sdl::Offscreen target;
    target.Draw(engine::sdl::BuildDrawList());  // warm: textures and text layouts
    size_t items = 0;
    for (auto _ : state) {
        // The list is built again in every pass, so the time covers the scene walk and the
        // drawing. The engine's frame is not run here, and the scene stays the same between
        // passes.
        auto list = engine::sdl::BuildDrawList();
        items = list.size();
        target.Draw(list);
        benchmark::DoNotOptimize(target.PixelAt(640, 360));
    }
    state.counters["items"] = double(items);
    state.counters["cachedTexts"] = double(target.cachedTexts());
}
BENCHMARK(BM_DrawSceneViewFrame)->Unit(benchmark::kMillisecond);

// The same view as the window draws it: one picture moves each frame (a tween),
// and only the part of the screen that changed is drawn again.
void BM_DrawSceneViewFrameChangesOnly(benchmark::State& state) {
    SceneView view;
    engine::sdl::Offscreen target;
    // The list last drawn is kept as the baseline for DrawChanges, so the first full Draw has to
    // use this same list.
    auto shown = engine::sdl::BuildDrawList();
    target.Draw(shown);
    // Image 7 is one of the half-transparent pictures, 100 by 80 in size, so moving it also means
    // drawing again what shows through it.
    auto* moving = engine::Object::Find("Canvas_scene/img7");
    float x = moving->anchoredPosition().x;
    int frame = 0;
    for (auto _ : state) {
        // The offset counts from the x saved before the loop, so the picture never drifts away: it
        // steps through 1 to 19, then jumps back to 0.
        moving->SetAnchoredPosition({x + float(++frame % 20), moving->anchoredPosition().y});
        auto list = engine::sdl::BuildDrawList();
        target.DrawChanges(list, shown);
        // The new list becomes the baseline only after it was drawn. Without this step, each pass
        // would be compared with a frame that is no longer the one in the target.
        shown = std::move(list);
        benchmark::DoNotOptimize(target.PixelAt(640, 360));
    }
}
BENCHMARK(BM_DrawSceneViewFrameChangesOnly)->Unit(benchmark::kMillisecond);

// The scene walk alone (what the frame costs besides the pixels).
void BM_BuildDrawList(benchmark::State& state) {
    SceneView view;
    for (auto _ : state) benchmark::DoNotOptimize(engine::sdl::BuildDrawList().size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMillisecond);

}  // namespace
