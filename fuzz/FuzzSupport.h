#pragma once
// Shared set-up of the fuzzers: a quiet log, one scratch folder per process, and
// a fresh headless engine per input on the bundled content or on a content folder
// the fuzzer fills itself.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace fuzzing {

namespace fs = std::filesystem;

inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// This process's scratch folder, removed at exit.
inline const std::string& Scratch() {
    struct Dir {
        std::string path;
        ~Dir() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    };
    static const Dir dir = [] {
        std::string templ = (fs::temp_directory_path() / "game-fuzz-XXXXXX").string();
        if (!mkdtemp(templ.data())) std::abort();
        engine::Log::SetEcho(false);
        return Dir{templ};
    }();
    return dir.path;
}

// An empty folder under the scratch folder (emptied when it exists).
inline std::string FreshDir(const std::string& name) {
    const fs::path dir = fs::path(Scratch()) / name;
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    return dir.string();
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string BundledContent() { return std::string(GAME_SOURCE_DIR) + "/content"; }

// A content folder that sees the bundled content through links, except for the
// top-level entries named in own (left for the fuzzer to fill).
inline std::string LinkedContent(const std::string& name, std::initializer_list<const char*> own = {}) {
    const std::string dir = FreshDir(name);
    for (const auto& e : fs::directory_iterator(BundledContent())) {
        const std::string entry = e.path().filename().string();
        bool mine = false;
        for (const char* o : own) mine = mine || entry == o;
        if (!mine) fs::create_symlink(e.path(), fs::path(dir) / entry);
    }
    return dir;
}

// A headless engine on content with a fresh data folder, in English.
inline std::unique_ptr<engine::Engine> MakeEngine(const std::string& content, const std::string& data) {
    engine::Log::ClearHistory();
    engine::AppSettings over;
    over.dataDir = data;
    over.headless = true;
    over.lang = "en";
    return std::make_unique<engine::Engine>(engine::App::LoadSettings(content, over));
}

}  // namespace fuzzing
