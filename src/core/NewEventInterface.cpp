/*
 * Binds callbacks to named events of UI objects. The short AddOnEvent overloads fill in defaults
 * and end in the full form, which wraps the callback in a handler guarding against a destroyed
 * target. That handler is first offered to the object's own component through BindComponentWord;
 * if it is not taken there, it goes into a slot of the binder component, which is added on demand.
 */
#include "core/NewEventInterface.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"

ENGINE_COMPONENT(NewEventInterface, "NewEventInterface");

namespace {
using Handler = std::function<void()>;
// Matching is exact, including case: "OnBeginDrag" starts with a capital while "onEndDrag" does
// not.
const std::vector<std::string> kWords = {"onClick", "onDown", "onUp", "onEnter", "onExit", "onSelect",
                                         "onUpdateSelect", "onDrag", "onPress", "OnBeginDrag", "onEndDrag"};
}  // namespace

// Returns null only for a null object.
NewEventInterface* NewEventInterface::Get(engine::Object* go) {
    if (!go) return nullptr;
    if (auto* b = go->GetComponent<NewEventInterface>()) return b;
    return go->AddComponent<NewEventInterface>();
}

void NewEventInterface::AddOnEvent(const engine::Component* owner, engine::Object* go, callBC bc, callBC1 bc1,
                                   const std::string& nType, std::vector<std::any> args) {
    if (!go) {
        engine::Log::Error("AddOnEvent: 物体为空 (" + nType + ")");
        return;
    }
    // Held as a Ref, not a raw pointer, so a handler that outlives its target finds null and does
    // nothing.
    engine::Ref<engine::Object> target(go);
    // Owned ties the handler to owner's lifetime; the overloads without an owner pass null here.
    Handler h = engine::Owned(owner, Handler([target, bc = std::move(bc), bc1 = std::move(bc1), args = std::move(args)] {
        engine::Object* g = target.lock();
        if (!g) return;
        // The choice depends on args alone: with one argument bc1 runs and bc is ignored, with
        // none only bc is considered.
        if (!args.empty()) {
            if (bc1) bc1(g, args);
        } else if (bc) {
            bc(g);
        } else {
            engine::Log::Error("AddOnEvent: 没有参数的回调为空: " + g->Path());
        }
    }));
    // Must come before the word check, because the component may accept the word itself and then
    // no binder is needed.
    if (BindComponentWord(go, nType, h)) return;
    // Unknown words bind nothing (and add no binder).
    if (std::find(kWords.begin(), kWords.end(), nType) == kWords.end()) return;
    *Get(go)->Slot(nType, kWords) = [h](engine::Object*, ui::BaseEventData*) { h(); };
}

void NewEventInterface::AddOnEvent(const engine::Component* owner, engine::Object* go, callBC bc) {
    AddOnEvent(owner, go, std::move(bc), nullptr, "onClick", {});
}

void NewEventInterface::AddOnEvent(const engine::Component* owner, engine::Object* go, callBC bc,
                                   const std::string& nType) {
    AddOnEvent(owner, go, std::move(bc), nullptr, nType, {});
}

// args should not be empty: bc is null here, so the event would only log an error.
void NewEventInterface::AddOnEvent(const engine::Component* owner, engine::Object* go, callBC1 bc,
                                   const std::string& nType, std::vector<std::any> args) {
    AddOnEvent(owner, go, nullptr, std::move(bc), nType, std::move(args));
}

void NewEventInterface::AddOnEvent(engine::Object* go, callBC bc, callBC1 bc1, const std::string& nType,
                                   std::vector<std::any> args) {
    AddOnEvent(nullptr, go, std::move(bc), std::move(bc1), nType, std::move(args));
}

void NewEventInterface::AddOnEvent(engine::Object* go, callBC bc) { AddOnEvent(nullptr, go, std::move(bc)); }

void NewEventInterface::AddOnEvent(engine::Object* go, callBC bc, const std::string& nType) {
    AddOnEvent(nullptr, go, std::move(bc), nType);
}

// As in the owner form, at least one argument is needed for the callback to run.
void NewEventInterface::AddOnEvent(engine::Object* go, callBC1 bc, std::vector<std::any> args) {
    AddOnEvent(nullptr, go, nullptr, std::move(bc), "onClick", std::move(args));
}

void NewEventInterface::AddOnEvent(engine::Object* go, callBC1 bc, const std::string& nType, std::vector<std::any> args) {
    AddOnEvent(nullptr, go, nullptr, std::move(bc), nType, std::move(args));
}
