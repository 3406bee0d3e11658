/*
 * Builds object trees from JSON templates in two stages. CompileTemplate walks the JSON once into
 * nodes with checked values, component factories and error texts; TemplateBuilder turns these into
 * objects as often as needed. Components read their members through Fields, which postpones
 * references to other objects until the tree exists. Build may run several times, then Finish
 * resolves the references and runs the awake and enable callbacks. Object::Clone copies a live
 * tree by the same rule: references first, activation last.
 */
#include <cstdint>
#include <limits>
#include <map>
#include <type_traits>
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
// A local static is made on first use, so Register can run from static initialisers of other files
// in any order.
RegistryData& Registry() {
    static RegistryData r;
    return r;
}

// A number too large for the member is a content error, not an overflowing cast.
template <class T>
bool Fits(const Json& j) {
    // j must be a number. Any 64-bit integer lies within float's range. For int, 3000000000 is
    // stored unsigned and compared as such with 2147483647, so it is refused.
    if (!j.is_number_float()) {
        if constexpr (std::is_same_v<T, float>) return true;
        if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        const auto v = j.get<std::int64_t>();
        return v >= std::numeric_limits<T>::lowest() && v <= std::numeric_limits<T>::max();
    }
    const double d = j.get<double>();
    return d >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
           d <= static_cast<double>(std::numeric_limits<T>::max());
}
// Reads the first n numbers and ignores extra ones. On failure the elements before the bad one are
// already written and the rest of out is untouched.
bool ReadFloats(const Json& j, float* out, size_t n) {
    if (!j.is_array() || j.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number() || !Fits<float>(j[i])) return false;
        out[i] = static_cast<float>(j[i].get<double>());
    }
    return true;
}
}  // namespace

// Registering a name again replaces its factory. Compiled templates keep the factory found at
// compile time, so a type must be registered before a template that uses it is compiled.
void ComponentRegistry::Register(const std::string& name, Factory f, const std::type_info& type) {
    Registry().factories[name] = std::move(f);
    Registry().names[std::type_index(type)] = name;
}
ComponentRegistry::Factory ComponentRegistry::FactoryOf(const std::string& name) {
    auto it = Registry().factories.find(name);
    return it == Registry().factories.end() ? nullptr : it->second;
}
std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    Factory f = FactoryOf(name);
    return f ? f() : nullptr;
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

Fields::Fields(const Json& entry, const std::string& templatePath, Object* owner, Object* templateRoot,
               std::vector<std::function<void()>>* deferred, const std::vector<FieldEntry>* index)
    : entry_(entry), templatePath_(&templatePath), owner_(owner), root_(templateRoot), deferred_(deferred),
      index_(index) {}

bool Fields::Has(const char* key) const { return Raw(key) != nullptr; }
// Null means the key is absent; a JSON null comes back as a pointer to it. BuildNode passes the
// index made at compile time, which is scanned in order; CloneTree passes none and searches the
// JSON itself.
const Json* Fields::Raw(const char* key) const {
    if (index_) {
        const std::string_view k(key);
        for (const auto& f : *index_)
            if (f.key == k) return f.value;
        return nullptr;
    }
    if (!entry_.is_object()) return nullptr;
    auto it = entry_.find(key);
    return it == entry_.end() ? nullptr : &*it;
}

void Fields::Error(const char* key, const std::string& what) const {
    std::string type = entry_.is_object() && entry_.contains("type") && entry_["type"].is_string()
                           ? entry_["type"].get<std::string>()
                           : std::string("?");
    Log::Error("template " + *templatePath_ + ": object " + (owner_ ? owner_->Path() : std::string("?")) + ", " + type +
               "." + key + ": " + what);
}

// Shared body of the single-value readers. An absent key returns false silently and a wrong value
// returns false with a log line; out keeps its old value in both cases. check runs before conv, so
// the narrowing casts see only values that fit.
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
// Conversions are lenient: as an int, true gives 1 and 2.9 gives 2; as a bool, any number but 0 is
// true; as a text, 5 gives "5".
FIELD_GET(int, j->is_boolean() || (j->is_number() && Fits<int>(*j)), j->is_boolean() ? (j->get<bool>() ? 1 : 0) : static_cast<int>(j->get<double>()))
FIELD_GET(float, j->is_number() && Fits<float>(*j), static_cast<float>(j->get<double>()))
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
    // Filled aside and moved at the end, so a bad element leaves out unchanged.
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
// One element of the wrong kind or out of range rejects the whole list, and out keeps what it had.
// For ints the fraction is cut off: [1.9, 4] gives 1 and 4.
template <class T>
bool ReadNumbers(Fields& f, const char* key, std::vector<T>& out) {
    const Json* j = f.Raw(key);
    if (!j) return false;
    std::vector<T> v;
    bool ok = j->is_array();
    if (ok)
        for (auto& e : *j) {
            if (!e.is_number() || !Fits<T>(e)) {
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
    // Two numbers are enough and give z = 0. With [1, 2, "x"] the first read fails at the third
    // element, the second succeeds, and f[2] is still 0.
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

// Queues the lookup, because the target may be built after the component that names it. assign
// receives the found object; returning false is logged like a missing one. Without a deferred list
// nothing is queued.
void Fields::Defer(const char* key, const std::string& path, std::function<bool(Object*)> assign) {
    if (!deferred_) return;
    // The queued call outlives this Fields, a local of the builder, so it copies all it needs. The
    // Refs tell whether root and owner still exist by then.
    Ref<Object> root(root_);
    Ref<Object> owner(owner_);
    std::string k = key;
    std::string tp = *templatePath_;
    std::string type = entry_.is_object() && entry_.contains("type") && entry_["type"].is_string()
                           ? entry_["type"].get<std::string>()
                           : std::string("?");
    deferred_->push_back([root, owner, k, path, assign, tp, type] {
        Object* base = root.lock();
        if (!base) return;
        // An empty path or "." names the root itself. Inside a nested template that is the nested
        // root, since BuildNode gives it its own.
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
    // The queued call writes straight into the component's member, so the component must exist
    // until the list has run. Components are held by unique_ptr, so a growing component list does
    // not move them.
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
    // Sized first so that entry i lands at index i; a bad or unresolved entry leaves an empty Ref
    // in its place.
    out.assign(j->size(), Ref<Object>());
    for (size_t i = 0; i < j->size(); ++i) {
        if (!(*j)[i].is_string()) {
            Error(key, "expected a list of object paths");
            continue;
        }
        auto* vec = &out;
        // Captures the vector and the index, because a pointer to the element would dangle if the
        // vector were reallocated before the call.
        Defer(key, (*j)[i].get<std::string>(), [vec, i](Object* o) {
            if (i < vec->size()) (*vec)[i] = Ref<Object>(o);
            return true;
        });
    }
}

// --- compiling

namespace {
// Fills one CompiledTemplate. The nodes point into the JSON documents and path strings that t
// holds, so they are valid only while t lives.
struct Compiler {
    CompiledTemplate& t;

    const std::string* Path(const std::string& p) {
        for (auto& q : t.paths)
            if (*q == p) return q.get();
        // Each string has its own allocation, so pointers handed out earlier survive the growth of
        // the list.
        t.paths.push_back(std::make_unique<std::string>(p));
        return t.paths.back().get();
    }

    // A bad field is left unset and the others are still read. Errors are stored without the
    // object's path, known only when a copy is built: a bad name stores ", name: expected a text",
    // and BuildNode puts the template and object in front.
    void NodeFields(CompiledNode& n, const Json& node) {
        auto bad = [&](const char* key, const char* what) { n.errors.push_back(std::string(", ") + key + ": " + what); };
        float f[3];
        if (auto it = node.find("name"); it != node.end()) {
            if (it->is_string())
                n.name = it->get<std::string>();
            else
                bad("name", "expected a text");
        }
        if (auto it = node.find("active"); it != node.end()) {
            if (it->is_boolean())
                n.active = it->get<bool>();
            else
                bad("active", "expected true or false");
        }
        if (auto it = node.find("rect"); it != node.end()) {
            const Json& r = *it;
            if (!r.is_object()) {
                bad("rect", "expected an object");
            } else {
                n.hasRect = true;
                auto v2 = [&](const char* k, std::optional<Vec2>& out) {
                    auto e = r.find(k);
                    if (e == r.end()) return;
                    if (ReadFloats(*e, f, 2))
                        out = Vec2{f[0], f[1]};
                    else
                        bad(k, "expected [x, y]");
                };
                v2("anchorMin", n.anchorMin);
                v2("anchorMax", n.anchorMax);
                v2("pivot", n.pivot);
                v2("pos", n.pos);
                v2("size", n.size);
            }
        }
        if (auto it = node.find("position"); it != node.end()) {
            const Json& p = *it;
            if (ReadFloats(p, f, 2))
                n.position = Vec3{f[0], f[1], p.size() >= 3 && p[2].is_number() ? p[2].get<float>() : 0.f};
            else
                bad("position", "expected [x, y, z]");
        }
        if (auto it = node.find("rotation"); it != node.end()) {
            if (it->is_number())
                n.rotation = it->get<float>();
            else
                bad("rotation", "expected degrees");
        }
        if (auto it = node.find("scale"); it != node.end()) {
            const Json& sc = *it;
            // A single number scales x and y only: 2 gives (2, 2, 1).
            if (sc.is_number())
                n.scale = Vec3{sc.get<float>(), sc.get<float>(), 1};
            else if (ReadFloats(sc, f, 2))
                n.scale = Vec3{f[0], f[1], sc.size() >= 3 && sc[2].is_number() ? sc[2].get<float>() : 1.f};
            else
                bad("scale", "expected [x, y, z]");
        }
    }

    void Components(CompiledNode& n, const Json& list, const Resources::JsonPtr& doc) {
        if (!list.is_array()) {
            n.errors.push_back(": \"components\" must be a list");
            return;
        }
        for (const Json& entry : list) {
            CompiledComponent c;
            c.source = ComponentSource{doc, &entry, n.path};
            auto type = entry.is_object() ? entry.find("type") : entry.end();
            if (!entry.is_object() || type == entry.end() || !type->is_string()) {
                c.error = ": a component has no \"type\"";
            } else {
                // Resolved once here, so building needs no lookup by name. An unknown type stays
                // in the list with its error, which BuildNode logs for each copy.
                c.factory = ComponentRegistry::FactoryOf(type->get<std::string>());
                if (!c.factory) c.error = ": unknown component type '" + type->get<std::string>() + "'";
                c.fields.reserve(entry.size());
                for (auto it = entry.begin(); it != entry.end(); ++it) c.fields.push_back({it.key(), &it.value()});
            }
            n.components.push_back(std::move(c));
        }
    }

    // path is interned (Path): a template's nodes share it.
    void Node(CompiledNode& n, const Json& node, const std::string* interned, const Resources::JsonPtr& doc,
              int depth) {
        n.path = interned;
        const std::string& path = *interned;
        if (!node.is_object()) {
            n.fatal = "template " + path + ": an object entry is not a JSON object";
            return;
        }
        // A template that includes itself would otherwise recurse without end. Each inclusion and
        // each child level adds one, starting from 0 at the root, so level 33 is refused.
        if (depth > 32) {
            n.fatal = "template " + path + ": templates nest too deep (a template includes itself?)";
            return;
        }
        // The inner template is compiled into a node of its own. This node's fields are kept apart
        // and applied over it at build time.
        if (auto it = node.find("template"); it != node.end()) {
            if (!it->is_string()) {
                n.fatal = "template " + path + ": \"template\" must be a resource path";
                return;
            }
            std::string inner = it->get<std::string>();
            auto innerDoc = Resources::LoadTemplate(inner);
            if (!innerDoc) {
                n.fatal = "template " + path + ": missing template '" + inner + "'";
                return;
            }
            // The inner nodes point into this document, so it must be held even after the cache
            // drops it.
            t.innerDocs.push_back(innerDoc);
            n.inner = std::make_unique<CompiledNode>();
            n.innerPath = Path(inner);
            Node(*n.inner, *innerDoc, n.innerPath, innerDoc, depth + 1);
            // A nested root that cannot be built makes this node unbuildable too, while a fatal
            // error in a deeper child stays with that child.
            if (!n.inner->fatal.empty()) {
                n.fatal = n.inner->fatal;
                return;
            }
        }
        NodeFields(n, node);
        if (auto it = node.find("components"); it != node.end()) Components(n, *it, doc);
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) {
                n.childrenError = ": \"children\" must be a list";
            } else {
                n.children.resize(it->size());
                for (size_t i = 0; i < it->size(); ++i) Node(n.children[i], (*it)[i], interned, doc, depth + 1);
            }
        }
    }
};
}  // namespace

std::shared_ptr<const CompiledTemplate> CompileTemplate(const Resources::JsonPtr& doc, const std::string& path,
                                                        const std::vector<const Json*>& roots) {
    auto t = std::make_shared<CompiledTemplate>();
    t->doc = doc;
    Compiler c{*t};
    // Sized once before the loop, because Node fills each root in place through a reference.
    t->roots.resize(roots.size());
    const std::string* interned = c.Path(path);
    for (size_t i = 0; i < roots.size(); ++i) c.Node(t->roots[i], *roots[i], interned, doc, 0);
    return t;
}

// --- builder

Object* TemplateBuilder::BuildNode(const CompiledNode& n, const std::shared_ptr<const CompiledTemplate>& t,
                                   Object* parent, Scene* scene, Object* templateRoot) {
    // Only this branch is dropped; its siblings are still built.
    if (!n.fatal.empty()) {
        Log::Error(n.fatal);
        return nullptr;
    }
    Object* o = nullptr;
    if (n.inner) {
        // The nested template becomes this object, and the null templateRoot makes it the root for
        // its own reference paths. The steps below then change that same object.
        o = BuildNode(*n.inner, t, parent, scene, nullptr);
        if (!o) return nullptr;
        o->templatePath_ = *n.innerPath;
    } else {
        std::unique_ptr<Object> obj(new Object(n.name ? *n.name : std::string("Object")));
        o = obj.get();
        if (parent) {
            o->parent_ = parent;
            parent->children_.push_back(std::move(obj));
        } else {
            o->scene_ = scene;
            scene->roots_.push_back(std::move(obj));
        }
    }
    if (!templateRoot) templateRoot = o;
    // A new object got its name on creation, so this only renames a nested one.
    if (n.name && n.inner) o->name_ = *n.name;
    if (n.active) o->activeSelf_ = *n.active;
    if (n.hasRect) {
        RectData& rd = o->rect();
        if (n.anchorMin) rd.anchorMin = *n.anchorMin;
        if (n.anchorMax) rd.anchorMax = *n.anchorMax;
        if (n.pivot) rd.pivot = *n.pivot;
        if (n.pos) rd.anchoredPosition = *n.pos;
        if (n.size) rd.sizeDelta = *n.size;
    }
    // With a rect, x and y go to the anchored position, after the rect's "pos", so "position" wins
    // when both are given.
    if (n.position) {
        if (o->rect_)
            o->rect_->anchoredPosition = n.position->xy(), o->position_.z = n.position->z;
        else
            o->position_ = *n.position;
    }
    if (n.rotation) o->rotation_ = *n.rotation;
    if (n.scale) o->scale_ = *n.scale;
    for (const auto& e : n.errors) Log::Error("template " + *n.path + ": object " + o->Path() + e);
    o->components_.reserve(o->components_.size() + n.components.size());
    components_ += n.components.size();
    for (const auto& cc : n.components) {
        if (!cc.factory) {
            Log::Error("template " + *n.path + ": object " + o->Path() + cc.error);
            continue;
        }
        auto c = cc.factory();
        Component* raw = c.get();
        raw->object_ = o;
        // Shares the compiled template's life instead of a copy per component.
        raw->SetTemplateSource(std::shared_ptr<const ComponentSource>(t, &cc.source));
        // Attached before Read, so if that throws, the component stays on the object and the build
        // goes on.
        o->components_.push_back(std::move(c));
        Fields fields(*cc.source.entry, *cc.source.templatePath, o, templateRoot, &deferred_, &cc.fields);
        try {
            raw->Read(fields);
        } catch (const std::exception& e) {
            fields.Error("?", std::string("could not be read: ") + e.what());
        }
    }
    if (!n.childrenError.empty()) Log::Error("template " + *n.path + ": object " + o->Path() + n.childrenError);
    o->children_.reserve(o->children_.size() + n.children.size());
    // Children get the same templateRoot, so their reference paths start at the root and not at
    // their parent.
    for (const auto& ch : n.children) BuildNode(ch, t, o, scene, templateRoot);
    return o;
}

// Returns null without a template, for a root index out of range or for a fatal root node. With
// neither parent nor scene the object joins the active scene. Callbacks wait for Finish, so
// several trees can be completed before the first one runs.
Object* TemplateBuilder::Build(const std::shared_ptr<const CompiledTemplate>& t, size_t root, Object* parent,
                               Scene* scene) {
    if (!t || root >= t->roots.size()) return nullptr;
    if (!parent && !scene) scene = EngineImpl().active.get();
    Object* o = BuildNode(t->roots[root], t, parent, scene, nullptr);
    if (o) built_.emplace_back(o);
    return o;
}

void TemplateBuilder::Finish() {
    // References are assigned first, so the callbacks below find them set.
    for (auto& d : deferred_) d();
    deferred_.clear();
    // The callbacks may change the trees: they run over a snapshot, taken in tree order.
    std::vector<std::pair<Component*, std::shared_ptr<LifeToken>>> comps;
    comps.reserve(components_);
    std::vector<Object*> subtree;
    for (auto& root : built_) {
        Object* r = root.lock();
        if (!r) continue;
        subtree.clear();
        r->CollectSubtree(subtree);
        for (auto* o : subtree)
            for (auto& c : o->components_) comps.emplace_back(c.get(), c->lifeToken());
    }
    // An earlier callback may have destroyed this component, so its token is checked before the
    // pointer is used. The active state is asked at the same moment, so an object switched off by
    // an earlier callback is skipped.
    for (auto& [c, life] : comps)
        if (life->alive && c->object()->activeInHierarchy()) CallAwakeEnable(c);
    built_.clear();
    components_ = 0;
}

Object* Resources::Instantiate(const std::string& path, Object* parent) {
    auto t = LoadCompiledTemplate(path);
    if (!t) {
        Log::Error("template '" + path + "' is missing");
        return nullptr;
    }
    TemplateBuilder b;
    Object* o = b.Build(t, 0, parent, nullptr);
    if (!o) return nullptr;
    // Renamed before Finish, so callbacks already see the final name: "waiting" becomes
    // "waiting(Clone)".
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
    // cloneRoot is null only in the first call; the recursion passes it on, so the whole copy
    // shares one root.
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
        // A component either copies itself or is created anew by type name and reads its template
        // entry again. The second way brings the template's values, not changes made at run time.
        std::unique_ptr<Component> copy = c->CloneComponent();
        if (!copy) {
            std::string type = c->TypeName();
            if (type.empty()) continue;  // made in code and not copyable
            copy = ComponentRegistry::Create(type);
            if (!copy) continue;
            if (auto src_ = std::static_pointer_cast<const ComponentSource>(c->templateSource())) {
                Fields f(*src_->entry, *src_->templatePath, o, cloneRoot, &deferred);
                try {
                    copy->Read(f);
                } catch (const std::exception& e) {
                    f.Error("?", e.what());
                }
            }
        }
        // Lets the copy be copied in the same way later.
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
    // Done once the copy is under its new parent, where the copied local values may give another
    // place in the world.
    if (keepWorld) {
        o->SetPosition(original->position());
        o->SetRotation(original->rotation());
    }
    // References are set before activation, so callbacks it triggers find them ready. An inactive
    // original gives an inactive copy.
    for (auto& d : deferred) d();
    o->SetActive(original->activeSelf());
    return o;
}

}  // namespace engine
