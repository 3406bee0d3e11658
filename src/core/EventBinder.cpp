/*
 * Forwards UI callbacks to the delegates kept in this component, handing over the owning object
 * and the event; an empty delegate is skipped. Pointer down and up also switch isPress, which
 * Update reads to call onPress again on each update while the press lasts. Slot finds the delegate
 * that a binder fills in, whereas BindComponentWord goes round the delegates and listens on the
 * button, input field or slider itself.
 */
#include "core/EventBinder.h"

#include <algorithm>

#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"

engine::Vec2 EventBinder::GetInutPosition() { return engine::Input::mousePosition(); }

// words is checked first, so a binder can refuse a word that has a slot: EventInterface leaves
// "onEndDrag" out of its list and would get nullptr for it. The pointer leads into this component
// and must not outlive it.
EventBinder::VoidDelegate* EventBinder::Slot(const std::string& nType, const std::vector<std::string>& words) {
    if (std::find(words.begin(), words.end(), nType) == words.end()) return nullptr;
    if (nType == "onClick") return &onClick;
    if (nType == "onDown") return &onDown;
    if (nType == "onUp") return &onUp;
    if (nType == "onEnter") return &onEnter;
    if (nType == "onExit") return &onExit;
    if (nType == "onSelect") return &onSelect;
    if (nType == "onUpdateSelect") return &onUpdateSelect;
    if (nType == "onDrag") return &onDrag;
    if (nType == "onPress") return &onPress;
    if (nType == "OnBeginDrag") return &onBeginDrag;
    if (nType == "onEndDrag") return &onEndDrag;
    return nullptr;
}

// true means the word was recognized, even if the component is missing and only an error was
// logged, so the caller must not try the slots as well. Existing listeners are removed first; a
// second binding therefore replaces the first.
bool EventBinder::BindComponentWord(engine::Object* go, const std::string& nType, const std::function<void()>& h) {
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

void EventBinder::Update() {
    if (isPress && onPress) onPress(object(), &be);
}

void EventBinder::OnDisable() { isPress = false; }

void EventBinder::OnPointerEnter(ui::PointerEventData& e) {
    if (onEnter) onEnter(object(), &e);
}
void EventBinder::OnPointerExit(ui::PointerEventData& e) {
    if (onExit) onExit(object(), &e);
}
void EventBinder::OnDrag(ui::PointerEventData& e) {
    if (onDrag) onDrag(object(), &e);
}
void EventBinder::OnPointerDown(ui::PointerEventData& e) {
    // Set before onDown runs, so a handler that reads isPress sees the new state; OnPointerUp
    // clears it before onUp in the same way.
    isPress = true;
    if (onDown) onDown(object(), &e);
}
void EventBinder::OnPointerUp(ui::PointerEventData& e) {
    isPress = false;
    if (onUp) onUp(object(), &e);
}
void EventBinder::OnPointerClick(ui::PointerEventData& e) {
    if (onClick) onClick(object(), &e);
}
void EventBinder::OnSelect(ui::BaseEventData& e) {
    if (onSelect) onSelect(object(), &e);
}
void EventBinder::OnUpdateSelected(ui::BaseEventData& e) {
    if (onUpdateSelect) onUpdateSelect(object(), &e);
}
void EventBinder::OnBeginDrag(ui::PointerEventData& e) {
    if (onBeginDrag) onBeginDrag(object(), &e);
}
void EventBinder::OnEndDrag(ui::PointerEventData& e) {
    if (onEndDrag) onEndDrag(object(), &e);
}
