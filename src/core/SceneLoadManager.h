#pragma once
// The loading scenes every scene change passes through. SceneLoadManager shows a
// progress bar and honours GameManager::wantGoToSceneName; SceneLoadManager2 is
// the plain loader of a scene without a bar.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"

class SceneLoadManager : public engine::Component {
public:
    // Travels along the bar.
    engine::Ref<engine::Object> icon;
    // Grows in width with the progress.
    engine::Ref<engine::Object> bar;

    static constexpr float kBarWidth = 363.24f;
    static constexpr float kBarHeight = 32.f;
    static constexpr float kIconX = 122.f;
    static constexpr float kTravel = 100.f;
    // Where a target that is not a scene of the build leads instead.
    static constexpr const char* kFallback = "home";

    // "home" outside 1..Max_level, else "gameScene".
    static std::string BaseTarget();
    // The base target, or wantGoToSceneName when set; clears wantGoToSceneName.
    static std::string TakeTarget();

    void Read(engine::Fields& f) override;
    void Start() override;

    // Older rule: "gameScene" above 0, "home" below, nothing at 0.
    void changeScene();

    std::shared_ptr<engine::AsyncOperation> operation() const { return op_; }

private:
    void startLoad();
    bool loadStep();
    void tweenIn();

    std::shared_ptr<engine::AsyncOperation> op_;
    std::string target_;
};

class SceneLoadManager2 : public engine::Component {
public:
    void Start() override;
    void changeScene();
};
