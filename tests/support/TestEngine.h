#pragma once
// A fresh engine per test on a temporary data folder, optionally over a content
// folder made by the test.
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace testing_support {

inline std::string MakeTempDir(const std::string& tag) {
    static std::mt19937_64 rng(std::random_device{}());
    auto dir = std::filesystem::temp_directory_path() / ("game-test-" + tag + "-" + std::to_string(rng()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

inline void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string BundledContent() { return std::string(GAME_SOURCE_DIR) + "/content"; }

// A content folder of links to the bundled one without the given paths (relative,
// "game1" or "help/1"): shows what the game does when content it names is absent,
// whatever the bundled content holds.
inline std::string ContentWithout(const std::vector<std::string>& missing) {
    namespace fs = std::filesystem;
    const fs::path root = MakeTempDir("partial-content");
    auto mirror = [&](auto& self, const fs::path& from, const fs::path& to, const std::string& rel) -> void {
        for (const auto& e : fs::directory_iterator(from)) {
            const std::string path = rel + e.path().filename().string();
            bool skip = false, inside = false;
            for (const auto& m : missing) {
                skip = skip || m == path;
                inside = inside || m.rfind(path + "/", 0) == 0;
            }
            if (skip) continue;
            if (inside) {
                fs::create_directories(to / e.path().filename());
                self(self, e.path(), to / e.path().filename(), path + "/");
            } else {
                fs::create_symlink(e.path(), to / e.path().filename());
            }
        }
    };
    mirror(mirror, BundledContent(), root, "");
    return root.string();
}

// Owns the engine and its folders; a restart keeps the data folder.
class TestEngine {
public:
    explicit TestEngine(std::string contentDir = "", std::string dataDir = "")
        : content_(contentDir.empty() ? MakeTempDir("content") : contentDir),
          data_(dataDir.empty() ? MakeTempDir("data") : dataDir) {
        engine::Log::SetEcho(false);
        engine::Log::ClearHistory();
        Boot();
    }
    ~TestEngine() {
        engine_.reset();
        engine::Log::SetEcho(true);
    }
    void Boot() {
        engine::AppSettings s;
        s.contentDir = content_;
        s.dataDir = data_;
        s.lang = lang;
        s.headless = true;
        engine_ = std::make_unique<engine::Engine>(engine::App::LoadSettings(content_, s));
    }
    // Quits and starts the app again on the same folders.
    void Restart() {
        engine_.reset();
        Boot();
    }
    engine::Engine& operator*() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }
    const std::string& content() const { return content_; }
    const std::string& data() const { return data_; }
    void AddContent(const std::string& rel, const std::string& text) { WriteFile(content_ + "/" + rel, text); }
    std::string lang = "en";

private:
    std::string content_, data_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
