#pragma once
// Base of every behaviour attached to an object. See Object.h for the callback order.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace engine {

class Fields;

class Component : public Lifetime {
public:
    Component() = default;
    Component(const Component&) = default;
    ~Component() override;
    ENGINE_POOLED_NEW

    Object* object() const { return object_; }
    // The owner as a checked handle.
    Ref<Object> gameObject() const { return Ref<Object>(object_); }
    const std::string& name() const { return object_->name(); }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const { return object_->GetComponent<T>(); }

    // Reads this component's fields from its template entry. Field errors are
    // reported through Fields and do not stop the load.
    virtual void Read(Fields&) {}
    // Type name as registered for templates ("" when not registered).
    std::string TypeName() const;

    // Copies made by Object::Clone: a component that can copy its current state
    // returns a copy here; otherwise it is rebuilt from its template fields.
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // --- timed routines: owned by this component, stopped when it is disabled or destroyed.
    // Each returns an id for StopRoutine. Times are scaled game seconds.
    int After(float seconds, std::function<void()> fn);
    int NextFrame(std::function<void()> fn);
    int When(std::function<bool()> condition, std::function<void()> fn);
    // Calls fn each frame until it returns false.
    int EveryFrame(std::function<bool()> fn);
    void StopRoutine(int id);
    void StopAllRoutines();

    // --- named messages (Object::SendMessage)
    using MessageHandler = std::function<void(const std::any&)>;
    void OnMessage(const std::string& name, MessageHandler h) { messages_[name] = std::move(h); }
    void OnMessage(const std::string& name, std::function<void()> h) {
        messages_[name] = [h = std::move(h)](const std::any&) { h(); };
    }
    bool HasMessage(const std::string& name) const { return messages_.count(name) != 0; }

    // Engine use: the template entry this component was read from.
    const std::shared_ptr<const void>& templateSource() const { return source_; }
    void SetTemplateSource(std::shared_ptr<const void> s) { source_ = std::move(s); }

private:
    friend class Object;
    friend class Engine;
    friend struct Engine::Impl;
    friend class Resources;
    friend void CallAwakeEnable(Component* c);
    friend void CallDisable(Component* c);
    friend class TemplateBuilder;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyQueued_ = false;
    std::map<std::string, MessageHandler> messages_;
    std::shared_ptr<const void> source_;  // template entry for copies
};

// Ties a callback to the component that makes it (and usually captures it): once
// that component is gone the callback does nothing, so nothing it captured of the
// component is touched. Without an owner the callback is kept as it is.
template <class R, class... A>
std::function<R(A...)> Owned(const Component* owner, std::function<R(A...)> fn) {
    if (!owner || !fn) return fn;
    auto life = owner->lifeToken();
    return [life, fn = std::move(fn)](A... args) -> R {
        if (!life->alive) return R();
        return fn(std::forward<A>(args)...);
    };
}
// The same for a lambda that takes no arguments.
template <class F, class = std::enable_if_t<std::is_invocable_v<F>>>
std::function<void()> Owned(const Component* owner, F fn) {
    return Owned(owner, std::function<void()>(std::move(fn)));
}

}  // namespace engine
