/*
 * Tracks pointer and selection state for controls and turns left clicks into Button and Toggle
 * events. The pointer handlers in Selectable keep the shared flags and request selection, while
 * the derived classes act on the click itself. Both check IsInteractable before acting, so a
 * disabled control stays silent.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/Fields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace ui {

// Templates name only the controls content places; Selectable is their base and
// Toggle, which no panel uses, is made in code.
ENGINE_COMPONENT(Button, "Button");

// ------------------------------------------------------------------ Selectable

void Selectable::Read(engine::Fields& f) {
    f.Get("interactable", interactable_);
    f.GetComponentRef("targetGraphic", targetGraphic);
}

void Selectable::Awake() { EventSystem::Install(); }

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(object());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != 0) return;
    // Recorded even when the control is not interactable; only the selection depends on that.
    pointerDown_ = true;
    if (IsInteractable()) EventSystem::SetSelectedGameObject(object());
}
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != 0) return;
    pointerDown_ = false;
}
void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnSelect(BaseEventData&) {}
void Selectable::OnDeselect(BaseEventData&) {}

// ------------------------------------------------------------------ Button

void Button::Read(engine::Fields& f) {
    Selectable::Read(f);
    onClick_.SetPersistent(ReadPersistentCalls(f, "onClick"));
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != 0) return;
    Press();
}

void Button::Press() {
    // The check sits here and not in OnPointerClick, so calls from code obey it too.
    if (!IsInteractable()) return;
    onClick_.Invoke();
}

// ------------------------------------------------------------------ Toggle

void Toggle::Read(engine::Fields& f) {
    Selectable::Read(f);
    f.Get("isOn", isOn_);
    f.GetComponentRef("graphic", graphic);
    onValueChanged_.SetPersistent(ReadPersistentCalls(f, "onValueChanged"));
}

// Read only stores isOn_, so the graphic is brought into line here.
void Toggle::Start() { ShowGraphic(); }

void Toggle::SetIsOn(bool on) {
    // Setting the same value again is silent, which also stops a listener that writes the value
    // back from looping.
    if (on == isOn_) return;
    isOn_ = on;
    // State and graphic are updated before the event, so listeners see the new value in both.
    ShowGraphic();
    onValueChanged_.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    // Runs even when the value is unchanged, so it can also bring the graphic back in step.
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (auto* g = graphic.lock()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace ui
