// Hit-testing a tap through a canvas of 2,000 UI objects: the raycast alone, and a
// whole tap (down and up routed to a button) in one frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

using namespace engine;

namespace {

std::unique_ptr<Engine> MakeEngine() {
    Log::SetEcho(false);
    auto dir = std::filesystem::temp_directory_path() / "game-bench-ui";
    std::filesystem::create_directories(dir / "content");
    AppSettings s;
    s.contentDir = (dir / "content").string();
    s.dataDir = (dir / "data").string();
    s.headless = true;
    return std::make_unique<Engine>(s);
}

// 40 panels of 49 cells (a grid of images, half of them buttons), with the target on top.
Object* BuildCanvas(int objects) {
    Object* canvas = Object::Create("Canvas_ui");
    canvas->SetSizeDelta({Input::kReferenceWidth, Input::kReferenceHeight});
    canvas->AddComponent<ui::Canvas>();
    // The canvas counts as the first object. Each full panel adds 49, so for 2000 the count
    // reaches 1961 after 40 panels, and one more panel with 38 cells completes it.
    int made = 1;
    while (made < objects) {
        Object* panel = Object::Create("panel", canvas);
        panel->SetSizeDelta({1200, 700});
        panel->AddComponent<ui::Image>();
        ++made;
        for (int i = 0; i < 48 && made < objects; ++i, ++made) {
            Object* cell = Object::Create("cell", panel);
            cell->SetSizeDelta({100, 100});
            // Eight columns, 140 apart, and rows 110 apart; i / 8 is meant as whole-number
            // division. Cell 10 is column 2, row 1, at (-220, -190).
            cell->SetAnchoredPosition({float(i % 8) * 140 - 500, float(i / 8) * 110 - 300});
            cell->AddComponent<ui::Image>();
            if (i % 2) cell->AddComponent<ui::Button>();
        }
    }
    return canvas;
}

void BM_RaycastThrough2000(benchmark::State& state) {
    auto eng = MakeEngine();
    BuildCanvas(static_cast<int>(state.range(0)));
    // Measured from (640, 360), the offset (-80, -190) is the position of cell 11 (column 3, row
    // 1), an odd cell and so a button.
    for (auto _ : state) benchmark::DoNotOptimize(ui::EventSystem::Raycast({640 - 80, 360 - 190}));
}
BENCHMARK(BM_RaycastThrough2000)->Arg(2000);

void BM_TapThrough2000(benchmark::State& state) {
    auto eng = MakeEngine();
    Object* canvas = BuildCanvas(static_cast<int>(state.range(0)));
    // Created after all the panels and directly under the canvas, so that it lies over them and
    // not inside one. It is one object more than the count passed in.
    Object* target = Object::Create("target", canvas);
    target->SetSizeDelta({80, 80});
    target->AddComponent<ui::Image>();
    int clicks = 0;
    target->AddComponent<ui::Button>()->onClick().AddListener([&] { ++clicks; });
    for (auto _ : state) {
        // Down and up are both queued before the frame, so a single Frame has to route the whole
        // tap.
        Input::Push({PointerEventType::Down, {640, 360}});
        Input::Push({PointerEventType::Up, {640, 360}});
        eng->Frame(1.f / 30.f);
    }
    // Each pass must give exactly one click. The count shows that the taps reached the target and
    // were neither dropped nor taken by a panel or cell below.
    if (clicks != static_cast<int>(state.iterations())) state.SkipWithError("taps were lost");
}
BENCHMARK(BM_TapThrough2000)->Arg(2000);

}  // namespace
