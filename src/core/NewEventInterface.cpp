#include "core/NewEventInterface.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"

ENGINE_COMPONENT(NewEventInterface, "NewEventInterface");

namespace {

using Handler = std::function<void()>;

// The three words that take over a component's own event instead of a binder slot.
bool BindComponentWord(engine::Object* go, const std::string& nType, const Handler& h) {
    if (nType == "ButtononClick") {
        if (auto* b = go->GetComponent<ui::Button>()) {
            b->onClick().RemoveEverything();
            b->onClick().AddListener(h);
        } else {
            engine::Log::Error("没有Button组件: " + go->Path());
        }
        return true;
    }
    if (nType == "onEditEnd") {
        if (auto* f = go->GetComponent<ui::InputField>()) {
            f->onEndEdit().RemoveEverything();
            f->onEndEdit().AddListener([h](const std::string&) { h(); });
        } else {
            engine::Log::Error("没有InputField组件: " + go->Path());
        }
        return true;
    }
    if (nType == "onSliderChang") {
        if (auto* s = go->GetComponent<ui::Slider>()) {
            s->onValueChanged().RemoveEverything();
            s->onValueChanged().AddListener([h](float) { h(); });
        } else {
            engine::Log::Error("没有Slider组件: " + go->Path());
        }
        return true;
    }
    return false;
}

NewEventInterface::VoidDelegate* Slot(NewEventInterface* b, const std::string& nType) {
    if (nType == "onClick") return &b->onClick;
    if (nType == "onDown") return &b->onDown;
    if (nType == "onUp") return &b->onUp;
    if (nType == "onEnter") return &b->onEnter;
    if (nType == "onExit") return &b->onExit;
    if (nType == "onSelect") return &b->onSelect;
    if (nType == "onUpdateSelect") return &b->onUpdateSelect;
    if (nType == "onDrag") return &b->onDrag;
    if (nType == "onPress") return &b->onPress;
    if (nType == "OnBeginDrag") return &b->onBeginDrag;
    if (nType == "onEndDrag") return &b->onEndDrag;
    return nullptr;
}

bool IsSlotWord(const std::string& w) {
    static const char* words[] = {"onClick", "onDown",  "onUp",    "onEnter",     "onExit",   "onSelect",
                                  "onUpdateSelect", "onDrag", "onPress", "OnBeginDrag", "onEndDrag"};
    for (const char* x : words)
        if (w == x) return true;
    return false;
}

}  // namespace

NewEventInterface* NewEventInterface::Get(engine::Object* go) {
    if (!go) return nullptr;
    if (auto* b = go->GetComponent<NewEventInterface>()) return b;
    return go->AddComponent<NewEventInterface>();
}

void NewEventInterface::AddOnEvent(engine::Object* go, callBC bc, callBC1 bc1, const std::string& nType,
                                   std::vector<std::any> args) {
    if (!go) {
        engine::Log::Error("AddOnEvent: 物体为空 (" + nType + ")");
        return;
    }
    engine::Ref<engine::Object> target(go);
    Handler h = [target, bc = std::move(bc), bc1 = std::move(bc1), args = std::move(args)] {
        engine::Object* g = target.lock();
        if (!g) return;
        if (!args.empty()) {
            if (bc1) bc1(g, args);
        } else if (bc) {
            bc(g);
        } else {
            engine::Log::Error("AddOnEvent: 没有参数的回调为空: " + g->Path());
        }
    };
    if (BindComponentWord(go, nType, h)) return;
    if (!IsSlotWord(nType)) return;  // unknown words bind nothing
    *Slot(Get(go), nType) = [h](engine::Object*, ui::BaseEventData*) { h(); };
}

void NewEventInterface::AddOnEvent(engine::Object* go, callBC bc) { AddOnEvent(go, std::move(bc), nullptr, "onClick", {}); }

void NewEventInterface::AddOnEvent(engine::Object* go, callBC bc, const std::string& nType) {
    AddOnEvent(go, std::move(bc), nullptr, nType, {});
}

void NewEventInterface::AddOnEvent(engine::Object* go, callBC1 bc, std::vector<std::any> args) {
    AddOnEvent(go, nullptr, std::move(bc), "onClick", std::move(args));
}

void NewEventInterface::AddOnEvent(engine::Object* go, callBC1 bc, const std::string& nType, std::vector<std::any> args) {
    AddOnEvent(go, nullptr, std::move(bc), nType, std::move(args));
}

engine::Vec2 NewEventInterface::GetInutPosition() { return engine::Input::mousePosition(); }

void NewEventInterface::Update() {
    if (isPress && onPress) onPress(object(), &be);
}

// A press cannot end while the object is hidden; do not let it resume held.
void NewEventInterface::OnDisable() { isPress = false; }

void NewEventInterface::OnPointerEnter(ui::PointerEventData& e) {
    if (onEnter) onEnter(object(), &e);
}
void NewEventInterface::OnPointerExit(ui::PointerEventData& e) {
    if (onExit) onExit(object(), &e);
}
void NewEventInterface::OnDrag(ui::PointerEventData& e) {
    if (onDrag) onDrag(object(), &e);
}
void NewEventInterface::OnPointerDown(ui::PointerEventData& e) {
    isPress = true;
    if (onDown) onDown(object(), &e);
}
void NewEventInterface::OnPointerUp(ui::PointerEventData& e) {
    isPress = false;
    if (onUp) onUp(object(), &e);
}
void NewEventInterface::OnPointerClick(ui::PointerEventData& e) {
    if (onClick) onClick(object(), &e);
}
void NewEventInterface::OnSelect(ui::BaseEventData& e) {
    if (onSelect) onSelect(object(), &e);
}
void NewEventInterface::OnUpdateSelected(ui::BaseEventData& e) {
    if (onUpdateSelect) onUpdateSelect(object(), &e);
}
void NewEventInterface::OnBeginDrag(ui::PointerEventData& e) {
    if (onBeginDrag) onBeginDrag(object(), &e);
}
void NewEventInterface::OnEndDrag(ui::PointerEventData& e) {
    if (onEndDrag) onEndDrag(object(), &e);
}
