#include <map>
#include <typeindex>

#include "platform/engine/Component.h"
#include "platform/engine/EngineImpl.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/TemplateBuilder.h"

namespace engine {

// --- registry

namespace {
struct RegistryData {
    std::map<std::string, ComponentRegistry::Factory> factories;
    std::map<std::type_index, std::string> names;
};
RegistryData& Registry() {
    static RegistryData r;
    return r;
}

bool ReadFloats(const Json& j, float* out, size_t n) {
    if (!j.is_array() || j.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}
}  // namespace

void ComponentRegistry::Register(const std::string& name, Factory f, const std::type_info& type) {
    Registry().factories[name] = std::move(f);
    Registry().names[std::type_index(type)] = name;
}
std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    auto it = Registry().factories.find(name);
    if (it == Registry().factories.end()) return nullptr;
    return it->second();
}
bool ComponentRegistry::Has(const std::string& name) { return Registry().factories.count(name) != 0; }
std::string ComponentRegistry::NameOf(const std::type_info& type) { return NameOf(std::type_index(type)); }
std::string ComponentRegistry::NameOf(const std::type_index& type) {
    auto it = Registry().names.find(type);
    return it == Registry().names.end() ? std::string() : it->second;
}
std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Registry().factories) names.push_back(name);
    return names;  // the map keeps them sorted
}

// --- fields

Fields::Fields(const Json& entry, std::string templatePath, Object* owner, Object* templateRoot,
               std::vector<std::function<void()>>* deferred)
    : entry_(entry), templatePath_(std::move(templatePath)), owner_(owner), root_(templateRoot), deferred_(deferred) {}

bool Fields::Has(const char* key) const { return entry_.is_object() && entry_.contains(key); }
const Json* Fields::Raw(const char* key) const { return Has(key) ? &entry_[key] : nullptr; }

void Fields::Error(const char* key, const std::string& what) const {
    std::string type = entry_.is_object() && entry_.contains("type") && entry_["type"].is_string()
                           ? entry_["type"].get<std::string>()
                           : std::string("?");
    Log::Error("template " + templatePath_ + ": object " + (owner_ ? owner_->Path() : std::string("?")) + ", " + type +
               "." + key + ": " + what);
}

#define FIELD_GET(Type, check, conv)                 \
    bool Fields::Get(const char* key, Type& out) {   \
        const Json* j = Raw(key);                    \
        if (!j) return false;                        \
        if (!(check)) {                              \
            Error(key, "expected " #Type);           \
            return false;                            \
        }                                            \
        out = conv;                                  \
        return true;                                 \
    }
FIELD_GET(int, j->is_number() || j->is_boolean(), j->is_boolean() ? (j->get<bool>() ? 1 : 0) : static_cast<int>(j->get<double>()))
FIELD_GET(float, j->is_number(), j->get<float>())
FIELD_GET(bool, j->is_boolean() || j->is_number(), j->is_boolean() ? j->get<bool>() : j->get<double>() != 0)
FIELD_GET(std::string, j->is_string() || j->is_number(), j->is_string() ? j->get<std::string>() : j->dump())
#undef FIELD_GET

bool Fields::Get(const char* key, std::vector<std::string>& out) {
    const Json* j = Raw(key);
    if (!j) return false;
    if (!j->is_array()) {
        Error(key, "expected a list of texts");
        return false;
    }
    std::vector<std::string> v;
    for (auto& e : *j) {
        if (e.is_string())
            v.push_back(e.get<std::string>());
        else if (e.is_number())
            v.push_back(e.dump());
        else {
            Error(key, "expected a list of texts");
            return false;
        }
    }
    out = std::move(v);
    return true;
}

namespace {
template <class T>
bool ReadNumbers(Fields& f, const char* key, std::vector<T>& out) {
    const Json* j = f.Raw(key);
    if (!j) return false;
    std::vector<T> v;
    bool ok = j->is_array();
    if (ok)
        for (auto& e : *j) {
            if (!e.is_number()) {
                ok = false;
                break;
            }
            v.push_back(static_cast<T>(e.get<double>()));
        }
    if (!ok) {
        f.Error(key, "expected a list of numbers");
        return false;
    }
    out = std::move(v);
    return true;
}
}  // namespace

bool Fields::Get(const char* key, std::vector<int>& out) { return ReadNumbers(*this, key, out); }
bool Fields::Get(const char* key, std::vector<float>& out) { return ReadNumbers(*this, key, out); }

bool Fields::Get(const char* key, Vec2& out) {
    const Json* j = Raw(key);
    if (!j) return false;
    float f[2];
    if (!ReadFloats(*j, f, 2)) {
        Error(key, "expected [x, y]");
        return false;
    }
    out = {f[0], f[1]};
    return true;
}

bool Fields::Get(const char* key, Vec3& out) {
    const Json* j = Raw(key);
    if (!j) return false;
    float f[3] = {0, 0, 0};
    if (!(ReadFloats(*j, f, 3) || ReadFloats(*j, f, 2))) {
        Error(key, "expected [x, y, z]");
        return false;
    }
    out = {f[0], f[1], j->size() >= 3 ? f[2] : 0.f};
    return true;
}

bool Fields::Get(const char* key, Color& out) {
    const Json* j = Raw(key);
    if (!j) return false;
    if (j->is_string()) {
        Color c;
        if (Color::Parse(j->get<std::string>(), c)) {
            out = c;
            return true;
        }
    } else {
        float f[4] = {1, 1, 1, 1};
        if (ReadFloats(*j, f, 4) || ReadFloats(*j, f, 3)) {
            out = {f[0], f[1], f[2], j->size() >= 4 ? f[3] : 1.f};
            return true;
        }
    }
    Error(key, "expected a colour \"#RRGGBB[AA]\" or [r, g, b, a]");
    return false;
}

void Fields::Defer(const char* key, const std::string& path, std::function<bool(Object*)> assign) {
    if (!deferred_) return;
    Ref<Object> root(root_);
    Ref<Object> owner(owner_);
    std::string k = key;
    std::string tp = templatePath_;
    std::string type = entry_.is_object() && entry_.contains("type") && entry_["type"].is_string()
                           ? entry_["type"].get<std::string>()
                           : std::string("?");
    deferred_->push_back([root, owner, k, path, assign, tp, type] {
        Object* base = root.lock();
        if (!base) return;
        Object* target = (path.empty() || path == ".") ? base : base->FindChild(path);
        if (!target || !assign(target)) {
            Log::Error("template " + tp + ": object " + (owner ? owner->Path() : std::string("?")) + ", " + type + "." +
                       k + ": no object at \"" + path + "\"");
        }
    });
}

void Fields::GetRef(const char* key, Ref<Object>& out) {
    const Json* j = Raw(key);
    if (!j || j->is_null()) return;
    if (!j->is_string()) {
        Error(key, "expected an object path");
        return;
    }
    Ref<Object>* target = &out;
    Defer(key, j->get<std::string>(), [target](Object* o) {
        *target = Ref<Object>(o);
        return true;
    });
}

void Fields::GetRefs(const char* key, std::vector<Ref<Object>>& out) {
    const Json* j = Raw(key);
    if (!j) return;
    if (!j->is_array()) {
        Error(key, "expected a list of object paths");
        return;
    }
    out.assign(j->size(), Ref<Object>());
    for (size_t i = 0; i < j->size(); ++i) {
        if (!(*j)[i].is_string()) {
            Error(key, "expected a list of object paths");
            continue;
        }
        auto* vec = &out;
        Defer(key, (*j)[i].get<std::string>(), [vec, i](Object* o) {
            if (i < vec->size()) (*vec)[i] = Ref<Object>(o);
            return true;
        });
    }
}

// --- builder

void TemplateBuilder::ApplyNodeFields(Object* o, const Json& node, const std::string& templatePath) {
    auto bad = [&](const char* key, const char* what) {
        Log::Error("template " + templatePath + ": object " + o->Path() + ", " + key + ": " + what);
    };
    if (node.contains("name")) {
        if (node["name"].is_string())
            o->name_ = node["name"].get<std::string>();
        else
            bad("name", "expected a text");
    }
    if (node.contains("active")) {
        if (node["active"].is_boolean())
            o->activeSelf_ = node["active"].get<bool>();
        else
            bad("active", "expected true or false");
    }
    float f[3];
    if (node.contains("rect")) {
        const Json& r = node["rect"];
        if (!r.is_object()) {
            bad("rect", "expected an object");
        } else {
            RectData& rd = o->rect();
            auto v2 = [&](const char* k, Vec2& out) {
                if (!r.contains(k)) return;
                if (ReadFloats(r[k], f, 2))
                    out = {f[0], f[1]};
                else
                    bad(k, "expected [x, y]");
            };
            v2("anchorMin", rd.anchorMin);
            v2("anchorMax", rd.anchorMax);
            v2("pivot", rd.pivot);
            v2("pos", rd.anchoredPosition);
            v2("size", rd.sizeDelta);
        }
    }
    if (node.contains("position")) {
        f[2] = 0;
        if (ReadFloats(node["position"], f, 2)) {
            Vec3 p{f[0], f[1], node["position"].size() >= 3 && node["position"][2].is_number() ? node["position"][2].get<float>() : 0.f};
            if (o->rect_)
                o->rect_->anchoredPosition = p.xy(), o->position_.z = p.z;
            else
                o->position_ = p;
        } else {
            bad("position", "expected [x, y, z]");
        }
    }
    if (node.contains("rotation")) {
        if (node["rotation"].is_number())
            o->rotation_ = node["rotation"].get<float>();
        else
            bad("rotation", "expected degrees");
    }
    if (node.contains("scale")) {
        const Json& s = node["scale"];
        if (s.is_number())
            o->scale_ = {s.get<float>(), s.get<float>(), 1};
        else if (ReadFloats(s, f, 2))
            o->scale_ = {f[0], f[1], s.size() >= 3 && s[2].is_number() ? s[2].get<float>() : 1.f};
        else
            bad("scale", "expected [x, y, z]");
    }
}

void TemplateBuilder::AddComponents(Object* o, const Json& list, const std::string& templatePath,
                                    const Resources::JsonPtr& doc, Object* templateRoot) {
    if (!list.is_array()) {
        Log::Error("template " + templatePath + ": object " + o->Path() + ": \"components\" must be a list");
        return;
    }
    for (const Json& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            Log::Error("template " + templatePath + ": object " + o->Path() + ": a component has no \"type\"");
            continue;
        }
        std::string type = entry["type"].get<std::string>();
        auto c = ComponentRegistry::Create(type);
        if (!c) {
            Log::Error("template " + templatePath + ": object " + o->Path() + ": unknown component type '" + type + "'");
            continue;
        }
        Component* raw = c.get();
        raw->object_ = o;
        raw->SetTemplateSource(std::make_shared<ComponentSource>(ComponentSource{doc, &entry, templatePath}));
        o->components_.push_back(std::move(c));
        Fields fields(entry, templatePath, o, templateRoot, &deferred_);
        try {
            raw->Read(fields);
        } catch (const std::exception& e) {
            fields.Error("?", std::string("could not be read: ") + e.what());
        }
    }
}

Object* TemplateBuilder::BuildNode(const Json& node, const std::string& templatePath, const Resources::JsonPtr& doc,
                                   Object* parent, Scene* scene, Object* templateRoot, int depth) {
    if (!node.is_object()) {
        Log::Error("template " + templatePath + ": an object entry is not a JSON object");
        return nullptr;
    }
    if (depth > 32) {
        Log::Error("template " + templatePath + ": templates nest too deep (a template includes itself?)");
        return nullptr;
    }
    Object* o = nullptr;
    if (node.contains("template")) {
        // A copy of another template, with this node's fields laid over it.
        if (!node["template"].is_string()) {
            Log::Error("template " + templatePath + ": \"template\" must be a resource path");
            return nullptr;
        }
        std::string inner = node["template"].get<std::string>();
        auto innerDoc = Resources::LoadTemplate(inner);
        if (!innerDoc) {
            Log::Error("template " + templatePath + ": missing template '" + inner + "'");
            return nullptr;
        }
        o = BuildNode(*innerDoc, inner, innerDoc, parent, scene, nullptr, depth + 1);
        if (!o) return nullptr;
        o->templatePath_ = inner;
        ApplyNodeFields(o, node, templatePath);
        if (!templateRoot) templateRoot = o;
    } else {
        std::unique_ptr<Object> obj(new Object("Object"));
        o = obj.get();
        if (parent) {
            o->parent_ = parent;
            parent->children_.push_back(std::move(obj));
        } else {
            o->scene_ = scene;
            scene->roots_.push_back(std::move(obj));
        }
        if (!templateRoot) templateRoot = o;
        ApplyNodeFields(o, node, templatePath);
    }
    if (node.contains("components")) AddComponents(o, node["components"], templatePath, doc, templateRoot);
    if (node.contains("children")) {
        const Json& ch = node["children"];
        if (!ch.is_array()) {
            Log::Error("template " + templatePath + ": object " + o->Path() + ": \"children\" must be a list");
        } else {
            for (const Json& c : ch) BuildNode(c, templatePath, doc, o, scene, templateRoot, depth + 1);
        }
    }
    return o;
}

Object* TemplateBuilder::Build(const Json& node, const std::string& templatePath, Resources::JsonPtr doc,
                               Object* parent, Scene* scene) {
    if (!parent && !scene) scene = EngineImpl().active.get();
    Object* o = BuildNode(node, templatePath, doc, parent, scene, nullptr, 0);
    if (o) built_.emplace_back(o);
    return o;
}

void TemplateBuilder::Finish() {
    for (auto& d : deferred_) d();
    deferred_.clear();
    std::vector<std::pair<Component*, std::shared_ptr<LifeToken>>> comps;
    for (auto& root : built_) {
        if (!root) continue;
        std::vector<Object*> subtree;
        root->CollectSubtree(subtree);
        for (auto* o : subtree)
            for (auto& c : o->components_) comps.emplace_back(c.get(), c->lifeToken());
    }
    for (auto& [c, life] : comps)
        if (life->alive && c->object()->activeInHierarchy()) CallAwakeEnable(c);
    built_.clear();
}

Object* Resources::Instantiate(const std::string& path, Object* parent) {
    auto doc = LoadTemplate(path);
    if (!doc) {
        Log::Error("template '" + path + "' is missing");
        return nullptr;
    }
    TemplateBuilder b;
    Object* o = b.Build(*doc, path, doc, parent, nullptr);
    if (!o) return nullptr;
    o->SetName(o->name() + "(Clone)");
    o->templatePath_ = path;
    b.Finish();
    return o;
}

// --- copies of existing objects

namespace {
// Builds the copy with the root inactive, so no callback runs before it is complete.
Object* CloneTree(const Object* src, Object* parent, std::vector<std::function<void()>>& deferred, Object*& cloneRoot) {
    Object* o = Object::Create(src->name(), parent);
    bool isRoot = !cloneRoot;
    if (isRoot) {
        cloneRoot = o;
        o->SetActive(false);
    } else {
        o->SetActive(src->activeSelf());
    }
    if (auto* rd = src->rectData()) o->rect() = *rd;
    o->SetLocalPosition(src->localPosition());
    o->SetLocalRotation(src->localRotation());
    o->SetLocalScale(src->localScale());
    for (auto& c : src->components()) {
        if (!c->IsAlive()) continue;
        std::unique_ptr<Component> copy = c->CloneComponent();
        if (!copy) {
            std::string type = c->TypeName();
            if (type.empty()) continue;  // made in code and not copyable
            copy = ComponentRegistry::Create(type);
            if (!copy) continue;
            if (auto src_ = std::static_pointer_cast<const ComponentSource>(c->templateSource())) {
                Fields f(*src_->entry, src_->templatePath, o, cloneRoot, &deferred);
                try {
                    copy->Read(f);
                } catch (const std::exception& e) {
                    f.Error("?", e.what());
                }
            }
        }
        copy->SetTemplateSource(c->templateSource());
        copy->SetEnabled(c->enabled());
        o->AttachComponent(std::move(copy));
    }
    for (int i = 0; i < src->childCount(); ++i) {
        Object* ch = src->GetChild(i);
        if (ch && !ch->destroying()) CloneTree(ch, o, deferred, cloneRoot);
    }
    return o;
}
}  // namespace

Object* Object::Clone(const Object* original, Object* parent, bool keepWorld) {
    if (!original || !original->IsAlive()) return nullptr;
    std::vector<std::function<void()>> deferred;
    Object* root = nullptr;
    Object* o = CloneTree(original, parent, deferred, root);
    o->SetName(original->name() + "(Clone)");
    o->templatePath_ = original->templatePath_;
    if (keepWorld) {
        o->SetPosition(original->position());
        o->SetRotation(original->rotation());
    }
    for (auto& d : deferred) d();
    o->SetActive(original->activeSelf());
    return o;
}

}  // namespace engine
