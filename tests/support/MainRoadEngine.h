/*
 * Builds an engine from the bundled settings with a fresh data folder, headless and in English,
 * and starts it on a scene when one is named. Tests reach the engine through * and -> and advance
 * it by hand or until a given scene is active. The log echo is shared by the whole process: off
 * while the object lives, on again after.
 */
#pragma once
// A headless engine on the bundled content (with its settings) and a fresh data
// folder, started on a given scene; options change the settings first.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/App.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "support/TestEngine.h"

namespace testing_support {

class MainRoadEngine {
public:
    explicit MainRoadEngine(const std::string& firstScene = "", std::function<void(engine::AppSettings&)> tweak = {})
        : data_(MakeTempDir("mainroad")) {
        engine::Log::SetEcho(false);
        engine::AppSettings over = engine::App::NoOverrides();
        over.dataDir = data_;
        over.headless = true;
        over.lang = "en";
        engine::AppSettings s = engine::App::LoadSettings(BundledContent(), over);
        // Runs after the load and before the engine is built, so its changes win over file and
        // overrides alike.
        if (tweak) tweak(s);
        engine_ = std::make_unique<engine::Engine>(s);
        // Drops what construction logged; lines from starting the first scene stay.
        engine::Log::ClearHistory();
        if (!firstScene.empty()) engine_->Start(firstScene);
    }
    ~MainRoadEngine() {
        // The engine goes first, while its data folder still exists.
        engine_.reset();
        engine::Log::SetEcho(true);
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }
    engine::Engine& operator*() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }
    const std::string& data() const { return data_; }

    bool RunUntilScene(const std::string& name, float maxSeconds = 10.f) {
        for (float t = 0; t < maxSeconds; t += 0.05f) {
            if (engine::SceneManager::ActiveSceneName() == name) return true;
            engine_->Step(0.05f);
        }
        // The last step may have made the switch.
        return engine::SceneManager::ActiveSceneName() == name;
    }

private:
    std::string data_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
