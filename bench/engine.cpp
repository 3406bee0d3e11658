// One frame of a large scene, and instantiating a template against parsing its JSON.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

using namespace engine;

namespace {
// Update does next to nothing, so a frame's time is mostly the engine's own cost of reaching the
// component.
struct Spinner : Component {
    float angle = 0;
    void Read(Fields& f) override { f.Get("angle", angle); }
    void Update() override { angle += 1; }
};
// This name has to match the "type" that BigTemplate writes into its components.
ENGINE_COMPONENT(Spinner, "BenchSpinner");

std::string TempDir(const char* tag) {
    auto d = std::filesystem::temp_directory_path() / (std::string("game-bench-") + tag);
    std::filesystem::create_directories(d);
    return d.string();
}

std::unique_ptr<Engine> MakeEngine(const std::string& content) {
    Log::SetEcho(false);
    AppSettings s;
    s.contentDir = content;
    s.dataDir = TempDir("data");
    s.headless = true;
    return std::make_unique<Engine>(s);
}

// Builds a tree of exactly the asked number of objects, root included, in groups of one parent and
// up to nine spinners. For 1000, the root and 99 full groups make 991, and a last group with eight
// spinners fills the rest.
nlohmann::json BigTemplate(int objects) {
    nlohmann::json root = {{"name", "root"}, {"children", nlohmann::json::array()}};
    int made = 1;
    while (made < objects) {
        nlohmann::json group = {{"name", "g" + std::to_string(made)}, {"rect", {{"size", {100, 100}}}},
                                {"children", nlohmann::json::array()}};
        ++made;
        for (int i = 0; i < 9 && made < objects; ++i, ++made)
            group["children"].push_back({{"name", "o" + std::to_string(i)},
                                         {"position", {i, 0, 0}},
                                         {"components", {{{"type", "BenchSpinner"}, {"angle", i}}}}});
        root["children"].push_back(group);
    }
    return root;
}
}  // namespace

static void BM_FrameOf10kObjects1kUpdating(benchmark::State& state) {
    auto eng = MakeEngine(TempDir("content"));
    // Each group is 1 parent and 99 children, so 100 groups give 10,000 objects, and ten spinners
    // in each give the 1,000 that update.
    for (int g = 0; g < 100; ++g) {
        Object* group = Object::Create("g" + std::to_string(g));
        for (int i = 0; i < 99; ++i) {
            Object* o = Object::Create("o", group);
            if (i < 10) o->AddComponent<Spinner>();
        }
    }
    // An untimed first frame keeps one-time work on the new objects out of the measurement.
    eng->Frame(1 / 30.f);
    for (auto _ : state) eng->Frame(1 / 30.f);
}
BENCHMARK(BM_FrameOf10kObjects1kUpdating)->Unit(benchmark::kMicrosecond);

static void BM_Parse1000ObjectTemplate(benchmark::State& state) {
    std::string text = BigTemplate(1000).dump();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
}
BENCHMARK(BM_Parse1000ObjectTemplate)->Unit(benchmark::kMicrosecond);

static void BM_Instantiate1000ObjectTemplate(benchmark::State& state) {
    std::string content = TempDir("content-tpl");
    std::filesystem::create_directories(content + "/Prefabs");
    // The temporary stream closes at the end of the statement, so the whole template is on disk
    // before LoadTemplate reads it.
    std::ofstream(content + "/Prefabs/big.json") << BigTemplate(1000).dump();
    auto eng = MakeEngine(content);
    Resources::LoadTemplate("Prefabs/big");  // parsed once, as in play
    for (auto _ : state) {
        Object* o = Resources::Instantiate("Prefabs/big");
        state.PauseTiming();
        // Each copy is destroyed with the clock stopped, so only instantiating is timed and the
        // scene does not grow from pass to pass.
        Object::DestroyImmediate(o);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate1000ObjectTemplate)->Unit(benchmark::kMicrosecond);
