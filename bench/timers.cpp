// One scheduler pass over 10,000 live timers, none of them due: the cost every
// physics step pays for waiting timers.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "core/timerManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

// Runs body on an engine started on "home" over a fresh data folder, removed afterwards.
template <class Body>
void WithHomeEngine(benchmark::State& state, Body body) {
    std::string dir = (std::filesystem::temp_directory_path() / "bench-timers-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    engine::AppSettings s;
    s.contentDir = GAME_SOURCE_DIR "/content";
    s.dataDir = dir;
    s.headless = true;
    engine::Log::SetEcho(false);
    {
        engine::Engine e(s);
        e.Start("home");
        body();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void BM_TimerPass10k(benchmark::State& state) {
    WithHomeEngine(state, [&] {
        auto* timers = timerManager::GetInstance();
        const int n = static_cast<int>(state.range(0));
        for (int i = 0; i < n; ++i) timers->addTimer(1e6f, 1.f, [](int, const std::any&) {});
        for (auto _ : state) mTask::updateAll();
        state.SetItemsProcessed(state.iterations() * n);
    });
}
BENCHMARK(BM_TimerPass10k)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Adding and cancelling at the same size, for the constant-time claim.
void BM_TimerAddCancel(benchmark::State& state) {
    WithHomeEngine(state, [&] {
        auto* timers = timerManager::GetInstance();
        for (int i = 0; i < 10000; ++i) timers->addTimer(1e6f, [](int, const std::any&) {});
        for (auto _ : state) timers->cancelTimer(timers->addTimer(1e6f, [](int, const std::any&) {}));
    });
}
BENCHMARK(BM_TimerAddCancel);

}  // namespace
