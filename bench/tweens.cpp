// One frame advancing 1,000 live tweens (endless loops, so they stay live),
// against the same frame with no tweens.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {
std::unique_ptr<Engine> MakeEngine() {
    Log::SetEcho(false);
    auto dir = std::filesystem::temp_directory_path() / "game-bench-tweens";
    std::filesystem::create_directories(dir);
    AppSettings s;
    s.contentDir = dir.string();
    s.dataDir = dir.string();
    s.headless = true;
    return std::make_unique<Engine>(s);
}

void BM_FrameWithTweens(benchmark::State& state) {
    auto eng = MakeEngine();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < 1000; ++i) {
        Object* o = Object::Create("o" + std::to_string(i));
        // All 1000 objects are created whatever n is, and only the first n get a tween. The runs
        // with 0 and 1000 therefore walk the same scene and differ by the tweens alone.
        if (i >= n) continue;
        // The four kinds take turns, so 1000 tweens are 250 of each and the result is not tied to
        // a single kind.
        switch (i % 4) {
            case 0: tween::MoveLocal(o, {100, 50, 0}, 1)->SetLoops(-1, tween::LoopType::Yoyo); break;
            case 1: tween::ScaleTo(o, 2, 0.7f)->SetEase(tween::Ease::OutBack)->SetLoops(-1); break;
            case 2: tween::MoveLocalX(o, 30, 1.3f)->SetLoops(-1, tween::LoopType::Yoyo); break;
            default: tween::JumpLocal(o, {0, 0, 0}, 5, 1, 1.2f)->SetLoops(-1, tween::LoopType::Yoyo); break;
        }
    }
    eng->Frame(1.f / 60);
    // Checked after one frame and before timing: a tween that ended or never started would make
    // the frame look cheaper than its label says.
    if (tween::ActiveCount() != n) state.SkipWithError("tweens did not stay live");
    for (auto _ : state) eng->Frame(1.f / 60);
    state.counters["tweens"] = static_cast<double>(tween::ActiveCount());
}
BENCHMARK(BM_FrameWithTweens)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);
}  // namespace
