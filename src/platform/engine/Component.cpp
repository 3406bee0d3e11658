/*
 * Implements enabling and timed routines for components. The routine starters fill in a Routine
 * and pass it to AddRoutine, which appends it to the engine's shared list, where the frame loop
 * fires it. Stopping only marks entries dead.
 */
#include "platform/engine/Component.h"

#include "platform/engine/EngineImpl.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {

Component::~Component() {
    // The engine may already be gone when a component dies, hence the variant that returns null.
    if (auto* impl = EngineImplOrNull()) impl->CancelRoutinesOf(this);
}

std::string Component::TypeName() const { return ComponentRegistry::NameOf(typeid(*this)); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && !destroyQueued_ && object_->activeInHierarchy();
}

void Component::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    // On an inactive object only the flag changes, and no callback runs here.
    if (!object_ || !object_->activeInHierarchy()) return;
    if (e)
        CallAwakeEnable(this);
    else
        CallDisable(this);
}

namespace {
int AddRoutine(Component* c, Routine r) {
    auto& impl = EngineImpl();
    // A refused routine returns 0 and its callback is dropped, not postponed.
    if (!c->isActiveAndEnabled()) {
        Log::Error("a timed routine cannot start on the inactive object " + (c->object() ? c->object()->Path() : std::string("?")));
        return 0;
    }
    r.id = impl.nextRoutine++;
    r.owner = c;
    // Lets the engine notice a dead owner without touching the owner pointer.
    r.ownerLife = c->lifeToken();
    impl.routines.push_back(std::move(r));
    return impl.routines.back().id;
}
}  // namespace

int Component::After(float seconds, std::function<void()> fn) {
    Routine r{};
    r.kind = Routine::After;
    r.due = Time::time() + seconds;
    r.fn = std::move(fn);
    return AddRoutine(this, std::move(r));
}

int Component::NextFrame(std::function<void()> fn) {
    Routine r{};
    r.kind = Routine::NextFrame;
    r.frame = Time::frameCount();
    r.fn = std::move(fn);
    return AddRoutine(this, std::move(r));
}

int Component::When(std::function<bool()> condition, std::function<void()> fn) {
    Routine r{};
    r.kind = Routine::When;
    r.cond = std::move(condition);
    r.fn = std::move(fn);
    return AddRoutine(this, std::move(r));
}

int Component::EveryFrame(std::function<bool()> fn) {
    Routine r{};
    r.kind = Routine::Every;
    // The repeated body sits in cond, as its result decides whether it runs again.
    r.cond = std::move(fn);
    return AddRoutine(this, std::move(r));
}

void Component::StopRoutine(int id) {
    if (auto* impl = EngineImplOrNull())
        for (auto& r : impl->routines)
            if (r.id == id && r.owner == this) r.dead = true;
}

void Component::StopAllRoutines() {
    if (auto* impl = EngineImplOrNull()) impl->CancelRoutinesOf(this);
}

}  // namespace engine
