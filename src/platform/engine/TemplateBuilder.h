#pragma once
// Builds object trees from template JSON. Engine internal.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

namespace engine {

class Scene;

class TemplateBuilder {
public:
    // Builds one node (and its subtree) under parent, or as a root of scene.
    // No callbacks run until Finish.
    Object* Build(const nlohmann::json& node, const std::string& templatePath, Resources::JsonPtr doc,
                  Object* parent, Scene* scene);
    // Resolves object fields, then calls Awake/OnEnable on the built trees in order.
    void Finish();

private:
    Object* BuildNode(const nlohmann::json& node, const std::string& templatePath, const Resources::JsonPtr& doc,
                      Object* parent, Scene* scene, Object* templateRoot, int depth);
    void ApplyNodeFields(Object* o, const nlohmann::json& node, const std::string& templatePath);
    void AddComponents(Object* o, const nlohmann::json& list, const std::string& templatePath,
                       const Resources::JsonPtr& doc, Object* templateRoot);
    std::vector<Ref<Object>> built_;
    std::vector<std::function<void()>> deferred_;
};

// Template entry a component was read from, kept for copies.
struct ComponentSource {
    Resources::JsonPtr doc;
    const nlohmann::json* entry;
    std::string templatePath;
};

}  // namespace engine
