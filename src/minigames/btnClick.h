#pragma once
// Click relays: a small component on a clickable child that forwards its tap to
// the game root as "Click1" (miniGameFrame.h).
//   btnClick      pointer click, bound on its first frame; to its grandparent; its scene object
//   btnClick_c    pointer up over itself as a button; to its grandparent; its scene object
//   btnClick_one  pointer up over itself as a button; to its parent; its transform
// "Pointer up as a button" is the event system's click: released over the object
// that was pressed. The two collider relays stay silent when the game binds that
// click on their object itself, so one tap is one click.
#include "platform/engine/Component.h"
#include "platform/ui/EventData.h"

class btnClick : public engine::Component {
public:
    void Start() override;
    void Relay();
};

class btnClick_c : public engine::Component, public ui::IPointerClickHandler {
public:
    void OnPointerClick(ui::PointerEventData& e) override;
};

class btnClick_one : public engine::Component, public ui::IPointerClickHandler {
public:
    void OnPointerClick(ui::PointerEventData& e) override;
};
