#pragma once
// Scene objects: a named node with a transform, ordered children and components.
//
// Ownership: a parent owns its children, an object owns its components, the scene
// owns its roots. Destroy() is deferred to the end of the frame: the object stays
// usable (its Refs stay true) until then, but look-ups by name or path no longer
// find it. DestroyImmediate() removes it at once.
//
// Callback order (documented contract, tested in tests/platform/engine):
// - Instantiate builds the whole tree and reads every component's fields, then
//   resolves object references, then calls Awake and OnEnable on each active
//   object, parent before children, siblings in order, components in order.
// - AddComponent on an object that is active in the hierarchy calls Awake and
//   OnEnable at once; on an inactive object they wait for its first activation.
// - Start runs once, before the component's first Update, in creation order.
// - SetActive(true) calls (Awake then) OnEnable parent first; SetActive(false)
//   calls OnDisable parent first; a component's timed routines stop on disable.
// - Destruction calls OnDisable (when enabled and active), then OnDestroy,
//   children before their parent.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {

class Component;
class Scene;
void CallAwakeEnable(Component* c);
void CallDisable(Component* c);

struct RectData {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
};

class Object : public Lifetime {
public:
    // Creates an object under parent, or as a root of the active scene.
    static Object* Create(const std::string& name, Object* parent = nullptr);
    // Finds by slash path from the scene roots ("Canvas_ui/Root"); kept-across-scenes
    // roots are searched after the active scene's. Inactive objects are found too.
    static Object* Find(std::string_view path);
    static void Destroy(Object* obj);
    static void DestroyImmediate(Object* obj);
    // Copies an existing object (and its subtree) under parent; named name + "(Clone)".
    static Object* Clone(const Object* original, Object* parent = nullptr, bool keepWorld = false);

    ~Object() override;
    ENGINE_POOLED_NEW
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    // Slash path from the root, for log lines.
    std::string Path() const;

    // --- hierarchy
    Object* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object* GetChild(int index) const;
    std::vector<Object*> Children() const;
    // First direct child with that name (not destroyed), or a relative slash path.
    Object* FindChild(std::string_view pathOrName) const;
    // Depth-first search of the subtree below (not including this object).
    Object* FindDescendant(std::string_view name) const;
    void SetParent(Object* newParent, bool keepWorld = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Object* ancestor) const;
    Object* Root();

    // --- activity
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool destroying() const { return destroying_; }

    // --- transform (rotation is degrees about z)
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    float localRotation() const { return rotation_; }
    void SetLocalRotation(float deg) { rotation_ = deg; }
    Vec3 localScale() const { return scale_; }
    void SetLocalScale(Vec3 s) { scale_ = s; }
    Vec3 position() const;  // world
    void SetPosition(Vec3 world);
    float rotation() const;  // world
    void SetRotation(float worldDeg);
    Vec3 lossyScale() const;
    Mat2D LocalMatrix() const;
    Mat2D WorldMatrix() const;
    Vec2 WorldToLocal(Vec2 world) const;
    Vec2 LocalToWorld(Vec2 local) const;

    // --- rect (UI objects). Objects without a rect have size 0 around their origin.
    bool hasRect() const { return rect_.has_value(); }
    RectData& rect();  // creates the rect on first use
    const RectData* rectData() const { return rect_ ? &*rect_ : nullptr; }
    Vec2 anchoredPosition() const { return rect_ ? rect_->anchoredPosition : Vec2{}; }
    void SetAnchoredPosition(Vec2 p) { rect().anchoredPosition = p; }
    Vec2 sizeDelta() const { return rect_ ? rect_->sizeDelta : Vec2{}; }
    void SetSizeDelta(Vec2 s) { rect().sizeDelta = s; }
    // Size after anchors are applied to the parent's rect.
    Vec2 RectSize() const;
    // The rect in local space (lower-left corner relative to the pivot).
    Rect LocalRect() const;
    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    void WorldCorners(Vec2 out[4]) const;

    // --- components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !ComponentDead(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !ComponentDead(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_) {
            if (ch->destroying_ || (!includeInactive && !ch->activeSelf_)) continue;
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* GetOrAddComponent() {
        if (auto* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    Component* AttachComponent(std::unique_ptr<Component> c);
    // Deferred to the end of the frame, like object destruction.
    static void DestroyComponent(Component* c);
    const pool::Vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls every component's handler registered under name. True when one was found.
    bool SendMessage(const std::string& name, const std::any& arg = {});
    // The same on this object and every descendant.
    void BroadcastMessage(const std::string& name, const std::any& arg = {});

    // Keeps a root object (and its subtree) alive across scene changes.
    static void KeepAcrossScenes(Object* obj);
    bool keptAcrossScenes() const;

    // Template this object was made from (empty for objects made in code).
    const std::string& templatePath() const { return templatePath_; }

private:
    friend class Engine;
    friend struct Engine::Impl;
    friend class Resources;
    friend void CallAwakeEnable(Component* c);
    friend void CallDisable(Component* c);
    friend class Scene;
    friend class TemplateBuilder;
    friend class Component;
    explicit Object(std::string name);

    static bool ComponentDead(const Component* c);
    void PropagateActive(bool nowActive);
    void CollectSubtree(std::vector<Object*>& out);
    void DetachFromParent(pool::Vector<std::unique_ptr<Object>>& holder, std::unique_ptr<Object>& out);
    pool::Vector<std::unique_ptr<Object>>& SiblingList();
    const pool::Vector<std::unique_ptr<Object>>& SiblingList() const;
    Vec2 AnchorReference() const;

    std::string name_;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    pool::Vector<std::unique_ptr<Object>> children_;
    pool::Vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    Vec3 position_{};
    float rotation_ = 0;
    Vec3 scale_{1, 1, 1};
    std::optional<RectData> rect_;
    std::string templatePath_;
};

}  // namespace engine
