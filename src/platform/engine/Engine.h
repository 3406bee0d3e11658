#pragma once
// The engine instance: one per run (tests make one per case). It owns the scenes,
// runs frames and physics steps, and calls the hooks of the layers above it.
//
// One frame, Frame(dt):
//  1. time advances by min(dt, 1/3 s) * timeScale; queued input moves into the frame
//  2. Start of components that have not started
//  3. physics steps of 0.02 s from an accumulator (several after a stall): FixedUpdate,
//     then the FixedStep hooks (2D physics)
//  4. PreUpdate hooks (the UI event system routes pointer events)
//  5. Start again (for components created in steps 3-4), then Update
//  6. timed routines, then PostUpdate hooks (tweens)
//  7. LateUpdate, then LateFrame hooks
//  8. deferred destruction, then a pending scene change, then the preferences write
//  9. EndOfFrame hooks (save checks, drawing)
// A scene change at step 8 runs the SceneLoaded hooks once the new scene is built.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/App.h"

namespace engine {

class Object;
class Component;
class Scene;
class AsyncOperation;

// SceneLoaded runs right after a scene's objects are built and awake, before their Start.
// Quit runs once when the engine shuts down, after every object's last callback and
// before the preferences are written: the place for a last flush of saved state.
enum class Hook { FixedStep, PreUpdate, PostUpdate, LateFrame, EndOfFrame, SceneLoaded, Quit };

class Engine {
public:
    explicit Engine(const AppSettings& settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();

    // Loads the first scene (by name) at once.
    void Start(const std::string& firstScene);
    // Runs one frame of dt seconds of unscaled time.
    void Frame(float dt);
    // Runs frames of 1 / target frame rate until the given seconds have passed.
    void Step(float seconds);
    // Runs one physics step alone (tests of fixed-step code).
    void FixedStep();

    // Hooks of the layers above the core (UI routing, tweens, physics, backends).
    int AddHook(Hook when, std::function<void()> fn);
    void RemoveHook(int id);

    // Registers a reset of static state; every new Engine runs them all first,
    // so a new Engine is a fresh start of the app.
    static void OnReset(std::function<void()> fn);

    Scene* activeScene() const;
    Scene* persistentScene() const;
    bool insideFixedStep() const;

    // Engine use (Object, Component, SceneManager).
    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
