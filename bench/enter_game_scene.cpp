// Entering the play scene "gameScene" (build the scene, put the chapter's scene
// view on the panel stack, refill a bar of 6 items on the first frame) against
// parsing the JSON of the same templates alone. The ratio is reported as the
// counter "x_parse".
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/SQLManager.h"
#include "core/gameSceneManager.h"
#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "ui/uiManager.h"

namespace {
const std::string kContent = std::string(GAME_SOURCE_DIR) + "/content";
const char* kTemplates[] = {"scenes/gameScene.json", "game4/scene/scene1.json"};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

double SecondsToParse(const std::vector<std::string>& texts, int rounds) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i)
        for (auto& t : texts) benchmark::DoNotOptimize(nlohmann::json::parse(t));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / rounds;
}

std::vector<std::string> TemplateTexts() {
    std::vector<std::string> texts;
    for (auto* rel : kTemplates) texts.push_back(ReadAll(kContent + "/" + rel));
    return texts;
}
}  // namespace

static void BM_ParseGameSceneTemplates(benchmark::State& state) {
    auto texts = TemplateTexts();
    for (auto _ : state)
        for (auto& t : texts) benchmark::DoNotOptimize(nlohmann::json::parse(t));
}
BENCHMARK(BM_ParseGameSceneTemplates)->Unit(benchmark::kMicrosecond);

static void BM_EnterGameSceneWithSixItems(benchmark::State& state) {
    engine::Log::SetEcho(false);
    auto data = std::filesystem::temp_directory_path() / "game-bench-enter";
    std::filesystem::remove_all(data);
    engine::AppSettings s = engine::App::NoOverrides();
    s.contentDir = kContent;
    s.dataDir = data.string();
    s.headless = true;
    engine::Engine eng(engine::App::LoadSettings(kContent, s));
    eng.Start("gameScene");
    eng.Frame(1.f / 30);
    for (int i = 1; i <= 6; ++i) SQLManager::GetInstance()->AddItem("g4_bench" + std::to_string(i), 4, 1);

    const double parse = SecondsToParse(TemplateTexts(), 50);
    double entering = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        engine::SceneManager::LoadScene("gameScene");
        eng.Frame(1.f / 30);  // the change happens at the end of this frame
        eng.Frame(1.f / 30);  // first frame of the new scene: the bar refills
        entering += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!uiManager::instance || uiManager::instance->itemCount != 6) {
            state.SkipWithError("the bar was not refilled with 6 items");
            break;
        }
    }
    if (state.iterations() > 0 && parse > 0) state.counters["x_parse"] = entering / state.iterations() / parse;
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_EnterGameSceneWithSixItems)->Unit(benchmark::kMicrosecond);
