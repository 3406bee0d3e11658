#pragma once
// A headless engine on the bundled content with a fresh data folder, for the
// core tests. Each instance is a fresh start of the app; Restart() starts the app
// again on the same data folder.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace coretest {

inline std::string FreshDataDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "coregame-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) ADD_FAILURE() << "mkdtemp failed";
    return tmpl;
}

class CoreEngine {
public:
    explicit CoreEngine(std::string firstScene = "home") : first_(std::move(firstScene)), dataDir_(FreshDataDir()) {
        Restart();
    }
    ~CoreEngine() {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    void Restart() {
        engine_.reset();
        engine::AppSettings s;
        s.contentDir = GAME_SOURCE_DIR "/content";
        s.dataDir = dataDir_;
        s.headless = true;
        engine::Log::SetEcho(false);
        engine_ = std::make_unique<engine::Engine>(s);
        engine::Log::ClearHistory();
        engine_->Start(first_);
    }

    engine::Engine& operator*() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }

    // Steps frames until the scene is active; false when it is not within maxSeconds.
    bool RunUntilScene(const std::string& name, float maxSeconds = 10.f) {
        for (float t = 0; t < maxSeconds; t += 0.05f) {
            if (engine::SceneManager::ActiveSceneName() == name) return true;
            engine_->Step(0.05f);
        }
        return engine::SceneManager::ActiveSceneName() == name;
    }

    const std::string& dataDir() const { return dataDir_; }

private:
    std::string first_;
    std::string dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace coretest
