#pragma once
// A headless engine over a temporary content folder that a test fills with table files.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("tables_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(root_ / "content" / "Data");
        std::filesystem::create_directories(root_ / "content" / "scenes");
        std::filesystem::create_directories(root_ / "data");
        WriteFile("scenes/test.json", R"({"name": "test", "roots": []})");
        engine::Log::SetEcho(false);
        StartEngine();
    }

    void TearDown() override {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // A fresh engine: a new run of the app, with every static table cleared.
    void StartEngine() {
        engine_.reset();
        engine::AppSettings s;
        s.contentDir = (root_ / "content").string();
        s.dataDir = (root_ / "data").string();
        s.headless = true;
        engine_ = std::make_unique<engine::Engine>(s);
        engine_->Start("test");
        engine::Resources::Clear();
        engine::Log::ClearHistory();
    }

    void WriteFile(const std::string& relative, const std::string& text) {
        std::ofstream(root_ / "content" / relative, std::ios::binary) << text;
        engine::Resources::Clear();  // the next read sees the new file
    }
    void WriteTable(const std::string& name, const std::string& json) { WriteFile("Data/" + name + ".json", json); }

    // Creates a holder on a new object; its Start runs on the next frame.
    template <class T>
    T* AddHolder() {
        return engine::Object::Create("tables")->AddComponent<T>();
    }
    void Frame() { engine_->Frame(1.0f / 30.0f); }

    static void SetLanguage(engine::SystemLanguage l) { engine::App::SetSystemLanguage(l); }

    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
};
