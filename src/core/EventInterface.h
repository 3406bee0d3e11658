#pragma once
// Older binder: an event word of a UI object sends a named message (with the
// object as argument) to another object. One binding per word; rebinding replaces.
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/ui/EventTrigger.h"

class EventInterface : public ui::EventTrigger {
public:
    using VoidDelegate = std::function<void(engine::Object* go, ui::BaseEventData* e)>;

    VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onDrag, onPress;
    bool isPress = false;
    ui::PointerEventData be;

    static EventInterface* Get(engine::Object* go);
    // For word nType of go: sends funcname to parent with go as its argument.
    static void AddOnEvent(engine::Object* go, engine::Object* parent, const std::string& funcname,
                           const std::string& nType);

    static engine::Vec2 GetInutPosition();

    void Update() override;
    void OnDisable() override;

    void OnPointerEnter(ui::PointerEventData& e) override;
    void OnPointerExit(ui::PointerEventData& e) override;
    void OnDrag(ui::PointerEventData& e) override;
    void OnPointerDown(ui::PointerEventData& e) override;
    void OnPointerUp(ui::PointerEventData& e) override;
    void OnPointerClick(ui::PointerEventData& e) override;
    void OnSelect(ui::BaseEventData& e) override;
    void OnUpdateSelected(ui::BaseEventData& e) override;
};
