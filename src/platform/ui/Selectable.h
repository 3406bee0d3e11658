#pragma once
// Interactive controls: the Selectable base, Button and Toggle.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventData.h"
#include "platform/ui/UIEvent.h"

namespace ui {

class Graphic;

// Selected on pointer down; interactable unless it or a canvas group above says no.
class Selectable : public engine::Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    void Read(engine::Fields& f) override;
    void Awake() override;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool i) { interactable_ = i; }
    // Own flag, enabled and active, and every canvas group above allows interaction.
    bool IsInteractable() const;

    // The graphic that shows this control (template field "targetGraphic").
    engine::Ref<Graphic> targetGraphic;

    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

protected:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    void Read(engine::Fields& f) override;
    UIEvent<>& onClick() { return onClick_; }
    void OnPointerClick(PointerEventData& e) override;
    // Clicks as a tap would (when active and interactable).
    void Press();

private:
    UIEvent<> onClick_;
};

class Toggle : public Selectable, public IPointerClickHandler {
public:
    void Read(engine::Fields& f) override;
    void Start() override;
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);                    // notifies when it changes
    void SetIsOnWithoutNotify(bool on);
    UIEvent<bool>& onValueChanged() { return onValueChanged_; }
    // Enabled while on (template field "graphic").
    engine::Ref<Graphic> graphic;
    void OnPointerClick(PointerEventData& e) override;

private:
    void ShowGraphic();
    bool isOn_ = false;
    UIEvent<bool> onValueChanged_;
};

}  // namespace ui
