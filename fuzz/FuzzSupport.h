#pragma once
// Shared set-up of the fuzzers: one scratch folder per process, and content
// folders the fuzzer fills itself; engines are the tests' TestEngine.
#include <cstdint>
#include <filesystem>
#include <string>

#include "support/TestEngine.h"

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
    static const Dir dir{testing_support::MakeTempDir("fuzz")};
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

// A content folder that sees the bundled content through links, except for the
// top-level entries named in own (left for the fuzzer to fill).
inline std::string LinkedContent(const std::string& name, std::initializer_list<const char*> own = {}) {
    const std::string dir = FreshDir(name);
    for (const auto& e : fs::directory_iterator(testing_support::BundledContent())) {
        const std::string entry = e.path().filename().string();
        bool mine = false;
        for (const char* o : own) mine = mine || entry == o;
        if (!mine) fs::create_symlink(e.path(), fs::path(dir) / entry);
    }
    return dir;
}

}  // namespace fuzzing
