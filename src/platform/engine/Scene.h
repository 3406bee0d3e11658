#pragma once
// Scenes are templates under content/scenes/: {"name": "home", "roots": [ ... ]}.
// A change destroys every root not kept across scenes, releases unused resources
// and builds the new scene's roots.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Pool.h"

namespace engine {

class Object;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    std::vector<Object*> Roots() const;

private:
    friend class Object;
    friend class Engine;
    friend class SceneManager;
    friend class TemplateBuilder;
    std::string name_;
    pool::Vector<std::unique_ptr<Object>> roots_;
};

class AsyncOperation {
public:
    float progress = 0;
    // While false the load stops at 0.9 and the scene is not activated.
    bool allowSceneActivation = true;
    bool isDone = false;
    bool failed = false;
    std::string sceneName;
    std::vector<std::function<void()>> completed;
};

class SceneManager {
public:
    // Replaces the active scene at the end of this frame.
    static void LoadScene(const std::string& name);
    // Loads over the next frames; progress rises to 0.9, then the scene is
    // activated at the end of a frame once allowSceneActivation is true.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::string ActiveSceneName();
    static Scene* ActiveScene();
    static bool SceneExists(const std::string& name);
    // Counts completed scene changes (tests wait on it).
    static int changeCount();
};

}  // namespace engine
