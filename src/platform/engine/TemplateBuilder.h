#pragma once
// Builds object trees from templates. Engine internal.
//
// A template is compiled once (into the resource cache): node fields read in
// advance, component factories looked up, the entries each component reads kept.
// Building a copy then walks the compiled tree; content errors are logged on
// every build, with the path of the object they concern.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

namespace engine {

class Scene;

// Template entry a component was read from, kept for copies.
struct ComponentSource {
    Resources::JsonPtr doc;
    const nlohmann::json* entry;
    const std::string* templatePath;  // interned in the compiled template
};

struct CompiledComponent {
    ComponentRegistry::Factory factory = nullptr;
    std::string error;  // after the object path, when the entry cannot be built
    ComponentSource source;
    std::vector<FieldEntry> fields;  // of source.entry
};

struct CompiledNode {
    std::string fatal;         // the node is not built; the whole message
    const std::string* path;   // template file of this node's fields
    std::unique_ptr<CompiledNode> inner;  // a copy of another template, built first
    const std::string* innerPath = nullptr;
    std::optional<std::string> name;
    std::optional<bool> active;
    bool hasRect = false;
    std::optional<Vec2> anchorMin, anchorMax, pivot, pos, size;
    std::optional<Vec3> position, scale;
    std::optional<float> rotation;
    std::vector<std::string> errors;  // after the object path, in reading order
    std::vector<CompiledComponent> components;
    std::string childrenError;
    std::vector<CompiledNode> children;
};

struct CompiledTemplate {
    Resources::JsonPtr doc;
    std::vector<Resources::JsonPtr> innerDocs;   // templates it places copies of
    std::vector<std::unique_ptr<std::string>> paths;  // stable, for the nodes' path pointers
    std::vector<CompiledNode> roots;
};

// Compiles the given root nodes of doc (one for a template, the roots of a scene).
std::shared_ptr<const CompiledTemplate> CompileTemplate(const Resources::JsonPtr& doc, const std::string& path,
                                                        const std::vector<const nlohmann::json*>& roots);
// The compiled form of a template resource, cached beside its JSON; nullptr when missing.
std::shared_ptr<const CompiledTemplate> LoadCompiledTemplate(const std::string& path);

class TemplateBuilder {
public:
    // Builds root i of t (and its subtree) under parent, or as a root of scene.
    // No callbacks run until Finish.
    Object* Build(const std::shared_ptr<const CompiledTemplate>& t, size_t root, Object* parent, Scene* scene);
    // Resolves object fields, then calls Awake/OnEnable on the built trees in order.
    void Finish();

private:
    Object* BuildNode(const CompiledNode& n, const std::shared_ptr<const CompiledTemplate>& t, Object* parent,
                      Scene* scene, Object* templateRoot);
    std::vector<Ref<Object>> built_;
    std::vector<std::function<void()>> deferred_;
    size_t components_ = 0;  // built so far, to size the snapshot in Finish
};

}  // namespace engine
