/*
 * Binds a UI event word to a named message by packing both objects and the method name into one
 * handler without arguments. AddOnEvent offers that handler to the component words first, and only
 * for other known words stores it in a slot of the binder that Get finds or adds.
 */
#include "core/EventInterface.h"

#include <any>

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"

ENGINE_COMPONENT(EventInterface, "EventInterface");

EventInterface* EventInterface::Get(engine::Object* go) {
    if (!go) return nullptr;
    if (auto* b = go->GetComponent<EventInterface>()) return b;
    return go->AddComponent<EventInterface>();
}

void EventInterface::AddOnEvent(engine::Object* go, engine::Object* parent, const std::string& funcname,
                                const std::string& nType) {
    if (!go) {
        engine::Log::Error("AddOnEvent: 物体为空 (" + nType + ")");
        return;
    }
    // The handler may outlive both objects, so it keeps Refs and does nothing once either is gone.
    engine::Ref<engine::Object> self(go), receiver(parent);
    // The receiver gets the bound object as an engine::Object* argument.
    std::function<void()> h = [self, receiver, funcname] {
        engine::Object* g = self.lock();
        engine::Object* r = receiver.lock();
        if (!g || !r) return;
        if (!r->SendMessage(funcname, std::any(g))) engine::Log::Warning("没有方法 " + funcname + ": " + r->Path());
    };
    if (BindComponentWord(go, nType, h)) return;
    // Each of these words has a slot in EventBinder, so Slot's result can be dereferenced after
    // the check.
    static const std::vector<std::string> words = {"onClick", "onDown", "onUp", "onEnter", "onExit",
                                                   "onSelect", "onUpdateSelect", "onDrag", "onPress"};
    // Unknown words bind nothing (and add no binder).
    if (std::find(words.begin(), words.end(), nType) == words.end()) return;
    *Get(go)->Slot(nType, words) = [h](engine::Object*, ui::BaseEventData*) { h(); };
}
