#pragma once
// Engine internals shared by the engine's own .cpp files. Not for game code.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace engine {

struct Routine {
    int id;
    Component* owner;
    std::shared_ptr<LifeToken> ownerLife;
    enum Kind { After, NextFrame, When, Every } kind;
    float due = 0;
    int64_t frame = 0;  // NextFrame: the frame it was started in
    std::function<void()> fn;
    std::function<bool()> cond;
    bool dead = false;
};

struct Engine::Impl {
    AppSettings settings;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;

    // time
    float time = 0, deltaTime = 0, unscaledDelta = 0, realtime = 0, fixedTime = 0, accumulator = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
    int targetFrameRate = 30;
    bool inFixed = false;

    // lifecycle queues
    std::vector<std::pair<Component*, std::shared_ptr<LifeToken>>> startQueue;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<std::pair<Component*, std::shared_ptr<LifeToken>>> componentDestroyQueue;

    // routines
    std::vector<Routine> routines;
    int nextRoutine = 1;

    // hooks
    struct HookEntry {
        int id;
        Hook when;
        std::function<void()> fn;
    };
    std::vector<HookEntry> hooks;
    int nextHook = 1;

    // scene loads
    struct PendingLoad {
        std::shared_ptr<AsyncOperation> op;
        int framesLeft;
    };
    std::deque<PendingLoad> loads;
    int sceneChanges = 0;

    void RunHooks(Hook h);
    void RunStarts();
    void RunRoutines();
    void ProcessDestroys();
    void ProcessLoads();
    void ActivateScene(const std::string& name);
    void CollectActiveComponents(std::vector<std::pair<Component*, std::shared_ptr<LifeToken>>>& out);
    void CancelRoutinesOf(Component* c);
    void DestroyObjectNow(Object* o);
};

Engine::Impl& EngineImpl();  // throws when no engine exists
Engine::Impl* EngineImplOrNull();

// Lifecycle helpers used by Object and the template builder.
void CallAwakeEnable(Component* c);
void CallDisable(Component* c);

}  // namespace engine
