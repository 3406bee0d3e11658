#pragma once
// The play scene on a copy of the bundled content (so a test can add templates),
// with a fresh data folder and the real state store.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/SQLManager.h"
#include "core/gameSceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Scene.h"
#include "support/TestEngine.h"
#include "ui/uiManager.h"

namespace playtest {

inline const std::string& ContentCopy() {
    static const std::string dir = [] {
        std::string d = testing_support::MakeTempDir("play-content");
        std::filesystem::copy(testing_support::BundledContent(), d,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        return d;
    }();
    return dir;
}

class PlayScene : public ::testing::Test {
protected:
    std::unique_ptr<testing_support::TestEngine> app;

    void SetUp() override {
        app = std::make_unique<testing_support::TestEngine>(ContentCopy());
        (*app)->Start("office");
    }
    void TearDown() override { app.reset(); }

    void AddTemplate(const std::string& rel, const std::string& json) { app->AddContent(rel, json); }

    void Run(float seconds) { (*app)->Step(seconds); }

    // Runs until the scene changed to name (at most 10 s of frames).
    bool RunUntil(const std::string& name) {
        const int before = engine::SceneManager::changeCount();
        for (int i = 0; i < 300; ++i) {
            (*app)->Step(1.f / 30);
            if (engine::SceneManager::changeCount() != before && engine::SceneManager::ActiveSceneName() == name)
                return true;
        }
        return false;
    }

    // Enters chapter 4 the way the office does, and runs its first frames.
    void EnterChapter() {
        GameManager::GetInstance()->loadLevel(4);
        ASSERT_TRUE(RunUntil("gameScene"));
        Run(0.1f);
    }
    void LeaveToOffice() {
        GameManager::GetInstance()->goHome("office");
        ASSERT_TRUE(RunUntil("office"));
    }

    static gameSceneManager* Root() { return gameSceneManager::instance.lock(); }
    static uiManager* Bar() { return uiManager::instance.lock(); }
    static SQLManager* State() { return SQLManager::GetInstance(); }
    static engine::Object* Find(const std::string& path) { return engine::Object::Find(path); }

    static std::vector<std::string> SlotNames() {
        std::vector<std::string> out;
        if (auto* bar = Bar())
            for (engine::Object* s : bar->itemRoot->Children()) out.push_back(s->name());
        return out;
    }
};

}  // namespace playtest
