#include "core/EventInterface.h"

#include <any>

#include "platform/engine/Fields.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"

ENGINE_COMPONENT(EventInterface, "EventInterface");

namespace {

EventInterface::VoidDelegate* Slot(EventInterface* b, const std::string& nType) {
    if (nType == "onClick") return &b->onClick;
    if (nType == "onDown") return &b->onDown;
    if (nType == "onUp") return &b->onUp;
    if (nType == "onEnter") return &b->onEnter;
    if (nType == "onExit") return &b->onExit;
    if (nType == "onSelect") return &b->onSelect;
    if (nType == "onUpdateSelect") return &b->onUpdateSelect;
    if (nType == "onDrag") return &b->onDrag;
    if (nType == "onPress") return &b->onPress;
    return nullptr;
}

}  // namespace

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
    engine::Ref<engine::Object> self(go), receiver(parent);
    // The receiver gets the bound object as an engine::Object* argument.
    std::function<void()> h = [self, receiver, funcname] {
        engine::Object* g = self.lock();
        engine::Object* r = receiver.lock();
        if (!g || !r) return;
        if (!r->SendMessage(funcname, std::any(g))) engine::Log::Warning("没有方法 " + funcname + ": " + r->Path());
    };
    if (nType == "ButtononClick") {
        if (auto* b = go->GetComponent<ui::Button>()) {
            b->onClick().RemoveEverything();
            b->onClick().AddListener(h);
        } else {
            engine::Log::Error("没有Button组件: " + go->Path());
        }
        return;
    }
    if (nType == "onEditEnd") {
        if (auto* f = go->GetComponent<ui::InputField>()) {
            f->onEndEdit().RemoveEverything();
            f->onEndEdit().AddListener([h](const std::string&) { h(); });
        } else {
            engine::Log::Error("没有InputField组件: " + go->Path());
        }
        return;
    }
    if (nType == "onSliderChang") {
        if (auto* s = go->GetComponent<ui::Slider>()) {
            s->onValueChanged().RemoveEverything();
            s->onValueChanged().AddListener([h](float) { h(); });
        } else {
            engine::Log::Error("没有Slider组件: " + go->Path());
        }
        return;
    }
    static const char* words[] = {"onClick", "onDown",   "onUp",   "onEnter", "onExit",
                                  "onSelect", "onUpdateSelect", "onDrag", "onPress"};
    bool known = false;
    for (const char* w : words) known = known || nType == w;
    if (!known) return;
    *Slot(Get(go), nType) = [h](engine::Object*, ui::BaseEventData*) { h(); };
}

engine::Vec2 EventInterface::GetInutPosition() { return engine::Input::mousePosition(); }

void EventInterface::Update() {
    if (isPress && onPress) onPress(object(), &be);
}

void EventInterface::OnDisable() { isPress = false; }

void EventInterface::OnPointerEnter(ui::PointerEventData& e) {
    if (onEnter) onEnter(object(), &e);
}
void EventInterface::OnPointerExit(ui::PointerEventData& e) {
    if (onExit) onExit(object(), &e);
}
void EventInterface::OnDrag(ui::PointerEventData& e) {
    if (onDrag) onDrag(object(), &e);
}
void EventInterface::OnPointerDown(ui::PointerEventData& e) {
    isPress = true;
    if (onDown) onDown(object(), &e);
}
void EventInterface::OnPointerUp(ui::PointerEventData& e) {
    isPress = false;
    if (onUp) onUp(object(), &e);
}
void EventInterface::OnPointerClick(ui::PointerEventData& e) {
    if (onClick) onClick(object(), &e);
}
void EventInterface::OnSelect(ui::BaseEventData& e) {
    if (onSelect) onSelect(object(), &e);
}
void EventInterface::OnUpdateSelected(ui::BaseEventData& e) {
    if (onUpdateSelect) onUpdateSelect(object(), &e);
}
