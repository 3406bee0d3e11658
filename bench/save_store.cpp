// Save store costs: the flush of a big system table against the floor of sealing
// the same bytes once with AES-256-GCM and writing them, and one immediate set of
// the state records.
#include <chrono>
#include <filesystem>
#include <sstream>
#include <map>
#include <string>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "core/SQLiteTT.h"
#include "core/SaveHandler.h"
#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/store/SavePackage.h"

namespace {

struct BenchEngine {
    BenchEngine() {
        dir = (std::filesystem::temp_directory_path() / "save_store_bench").string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Log::SetEcho(false);
        engine::AppSettings s;
        s.dataDir = dir;
        s.headless = true;
        eng = std::make_unique<engine::Engine>(s);
        SaveHandler::Initialize();
    }
    ~BenchEngine() {
        eng.reset();
        std::filesystem::remove_all(dir);
    }
    std::string dir;
    std::unique_ptr<engine::Engine> eng;
};

void FillSystemTable(int n) {
    for (int i = 0; i < n; ++i)
        SaveHandler::SetSystemData("value_" + std::to_string(i), "L" + std::to_string(i % 9) + "1_OverGuiZi" +
                                                                       std::to_string(i) + "|1",
                                   true);
}

void BM_FlushSystemTable(benchmark::State& state) {
    BenchEngine b;
    FillSystemTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SaveHandler::needImSave = true;
        SaveHandler::RunFrameChecks();
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(SaveHandler::SaveFilePath()));
}
BENCHMARK(BM_FlushSystemTable)->Arg(5000)->Unit(benchmark::kMillisecond);

// The floor's work: plain sealed with AES-256-GCM under a ready key and a fresh
// nonce into out, then written the way the save is.
void SealAndWrite(const unsigned char* key, const std::string& plain, const std::string& path, std::string& out) {
    unsigned char nonce[12], tag[16];
    RAND_bytes(nonce, sizeof nonce);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key, nonce);
    EVP_EncryptUpdate(ctx, o, &n, reinterpret_cast<const unsigned char*>(plain.data()),
                      static_cast<int>(plain.size()));
    EVP_EncryptFinal_ex(ctx, o + n, &n);
    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, tag);
    EVP_CIPHER_CTX_free(ctx);
    store::SavePackage::WriteAtomically(path, out);
}

// The floor: the same table bytes, sealed once under a ready key and written the same way.
void BM_GcmAndWriteFloor(benchmark::State& state) {
    BenchEngine b;
    FillSystemTable(static_cast<int>(state.range(0)));
    const std::string plain = nlohmann::json{{"sys", *SaveHandler::systemDataDic}}.dump();
    unsigned char key[32];
    RAND_bytes(key, sizeof key);
    const std::string path = b.dir + "/floor.dat";
    std::string out(plain.size() + 16, '\0');
    for (auto _ : state) {
        SealAndWrite(key, plain, path, out);
    }
    state.counters["file_bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_GcmAndWriteFloor)->Arg(5000)->Unit(benchmark::kMillisecond);

// Both of the above interleaved, so that disk noise hits them alike; "ratio" is
// flush time over floor time (goal: at most 2).
void BM_FlushOverFloorRatio(benchmark::State& state) {
    BenchEngine b;
    FillSystemTable(static_cast<int>(state.range(0)));
    const std::string plain = nlohmann::json{{"sys", *SaveHandler::systemDataDic}}.dump();
    unsigned char key[32];
    RAND_bytes(key, sizeof key);
    const std::string path = b.dir + "/floor.dat";
    std::string out(plain.size() + 16, '\0');
    double flush = 0, floor = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        auto t0 = Clock::now();
        SaveHandler::needImSave = true;
        SaveHandler::RunFrameChecks();
        auto t1 = Clock::now();
        SealAndWrite(key, plain, path, out);
        auto t2 = Clock::now();
        flush += std::chrono::duration<double>(t1 - t0).count();
        floor += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = flush / floor;
    state.counters["flush_ms"] = 1000 * flush / static_cast<double>(state.iterations());
    state.counters["floor_ms"] = 1000 * floor / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FlushOverFloorRatio)->Arg(5000)->Unit(benchmark::kMillisecond);

// One immediate set of the state records, as every state change makes.
void BM_ImmediateSetOfStateRecords(benchmark::State& state) {
    BenchEngine b;
    SQLiter::SQLiteTT::OpInfoMap ops;
    for (int i = 0; i < state.range(0); ++i) {
        std::string k = "L" + std::to_string(i % 4 + 1) + std::to_string(i % 20) + "_OverGuiZi" + std::to_string(i);
        ops[k] = {k + "|1", i % 4 + 1, i % 20};
    }
    int flip = 0;
    for (auto _ : state) {
        ops.begin()->second.value = (flip ^= 1) ? "x|1" : "x|0";
        SaveHandler::SetSystemData("OPINFO", ops, true);
    }
}
BENCHMARK(BM_ImmediateSetOfStateRecords)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The save table the bundled game holds at its end: the main road script is
// played once (virtual clock), and its table is encoded (sealed, not written)
// and then written with the atomic write's fsyncs, as every changed frame does.
struct BundledTable {
    BundledTable() {
        dir = (std::filesystem::temp_directory_path() / "save_store_bundled").string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Log::SetEcho(false);
        engine::AppSettings s;
        s.dataDir = dir + "/data";
        s.lang = "en";
        s.headless = true;
        auto eng = std::make_unique<engine::Engine>(
            engine::App::LoadSettings(std::string(GAME_SOURCE_DIR) + "/content", s));
        engine::sdl::InstallTextMeasurer();
        engine::ScriptRunner::SetFrameSaver(engine::sdl::SaveFrame);
        eng->Start("home");
        std::ostringstream quiet;
        engine::ScriptRunner runner(*eng, quiet);
        auto cwd = std::filesystem::current_path();
        std::filesystem::current_path(dir);  // the script's frames land here
        played = runner.RunFile(std::string(GAME_SOURCE_DIR) + "/tests/scripts/main_road.txt") == 0;
        std::filesystem::current_path(cwd);
        if (SaveHandler::systemDataDic) table = *SaveHandler::systemDataDic;
        eng.reset();
        package = std::make_unique<store::SavePackage>(store::PackageSettings{dir + "/bench.dat", "bench"});
        package->Save("sys", table);
    }
    ~BundledTable() { std::filesystem::remove_all(dir); }
    std::string dir;
    bool played = false;
    SaveHandler::Table table;
    std::unique_ptr<store::SavePackage> package;
};

void BM_EncodeBundledGameTable(benchmark::State& state) {
    BundledTable t;
    if (!t.played) state.SkipWithError("the main road script did not pass");
    size_t bytes = 0;
    for (auto _ : state) bytes = t.package->Encode().size();
    state.counters["values"] = double(t.table.size());
    state.counters["file_bytes"] = double(bytes);
}
BENCHMARK(BM_EncodeBundledGameTable)->Unit(benchmark::kMicrosecond);

void BM_WriteBundledGameTableWithFsyncs(benchmark::State& state) {
    BundledTable t;
    const std::string bytes = t.package->Encode();
    const std::string path = t.dir + "/write.dat";
    for (auto _ : state) store::SavePackage::WriteAtomically(path, bytes);
    state.counters["file_bytes"] = double(bytes.size());
}
BENCHMARK(BM_WriteBundledGameTableWithFsyncs)->Unit(benchmark::kMicrosecond);

}  // namespace
