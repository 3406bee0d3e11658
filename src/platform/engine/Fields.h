#pragma once
// Reading a component's fields from its template entry, and the registry of
// component type names that templates refer to.
//
// A template entry looks like {"type": "Image", "color": "#ff0000", "target": "root/door"}.
// Object fields are slash paths relative to the root of the template file that
// holds them ("" or "." is that root), resolved after the whole copy is built.
// A missing field keeps the member's default; a malformed one is logged with the
// template path, object path and field name and also keeps the default.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {

using Json = nlohmann::json;

// One field of an entry, listed when its template is compiled; both point into the entry.
struct FieldEntry {
    std::string_view key;
    const Json* value;
};

class Fields {
public:
    // templatePath must outlive the Fields (it is the template's own, not a copy).
    // index, when given, lists every field of entry, so reads need not search the JSON.
    Fields(const Json& entry, const std::string& templatePath, Object* owner, Object* templateRoot,
           std::vector<std::function<void()>>* deferred, const std::vector<FieldEntry>* index = nullptr);

    bool Has(const char* key) const;
    const Json* Raw(const char* key) const;

    bool Get(const char* key, int& out);
    bool Get(const char* key, float& out);
    bool Get(const char* key, bool& out);
    bool Get(const char* key, std::string& out);
    bool Get(const char* key, std::vector<std::string>& out);
    bool Get(const char* key, std::vector<int>& out);
    bool Get(const char* key, std::vector<float>& out);
    bool Get(const char* key, Vec2& out);
    bool Get(const char* key, Vec3& out);
    bool Get(const char* key, Color& out);

    // Object references, resolved once the copy is complete.
    void GetRef(const char* key, Ref<Object>& out);
    void GetRefs(const char* key, std::vector<Ref<Object>>& out);
    template <class T>
    void GetComponentRef(const char* key, Ref<T>& out) {
        std::string path;
        if (!Get(key, path)) return;
        Ref<T>* target = &out;
        Defer(key, path, [target](Object* o) {
            if (auto* c = o->GetComponent<T>()) *target = Ref<T>(c);
            return o->GetComponent<T>() != nullptr;
        });
    }

    // Logs a content error for this entry.
    void Error(const char* key, const std::string& what) const;

    const std::string& templatePath() const { return *templatePath_; }
    Object* owner() const { return owner_; }
    // Root of the template copy that relative object paths start from.
    Object* templateRoot() const { return root_; }

private:
    void Defer(const char* key, const std::string& path, std::function<bool(Object*)> assign);
    const Json& entry_;
    const std::string* templatePath_;
    Object* owner_;
    Object* root_;
    std::vector<std::function<void()>>* deferred_;
    const std::vector<FieldEntry>* index_;
};

class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();
    static void Register(const std::string& name, Factory f, const std::type_info& type);
    static std::unique_ptr<Component> Create(const std::string& name);
    // The factory of a type name, or nullptr: templates look it up once.
    static Factory FactoryOf(const std::string& name);
    static bool Has(const std::string& name);
    static std::string NameOf(const std::type_info& type);
    static std::string NameOf(const std::type_index& type);
    // Every registered name, sorted.
    static std::vector<std::string> Names();
};

template <class T>
struct ComponentRegistrar {
    explicit ComponentRegistrar(const char* name) {
        ComponentRegistry::Register(name, [] { return std::unique_ptr<Component>(std::make_unique<T>()); }, typeid(T));
    }
};

}  // namespace engine

// Registers a component type under its template name: ENGINE_COMPONENT(Image, "Image").
#define ENGINE_COMPONENT_CAT2(a, b) a##b
#define ENGINE_COMPONENT_CAT(a, b) ENGINE_COMPONENT_CAT2(a, b)
#define ENGINE_COMPONENT(Type, Name) \
    static ::engine::ComponentRegistrar<Type> ENGINE_COMPONENT_CAT(engineComponentRegistrar_, __LINE__)(Name)
