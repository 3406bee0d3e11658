#pragma once
// Delegate binder: binds a handler to an event word of a UI object.
// One handler per word; binding a word again replaces the earlier handler.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/ui/EventTrigger.h"

class NewEventInterface : public ui::EventTrigger {
public:
    using VoidDelegate = std::function<void(engine::Object* go, ui::BaseEventData* e)>;
    using callBC = std::function<void(engine::Object* go)>;
    using callBC1 = std::function<void(engine::Object* go, const std::vector<std::any>& args)>;

    VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onDrag, onEndDrag,
        onBeginDrag, onPress;
    bool isPress = false;
    ui::PointerEventData be;  // passed to the held-press handler, never filled

    // The binder on go's object, added when it has none.
    static NewEventInterface* Get(engine::Object* go);

    // Full form: the handler is bc1(go, args) when args is not empty, else bc(go).
    static void AddOnEvent(engine::Object* go, callBC bc, callBC1 bc1, const std::string& nType,
                           std::vector<std::any> args);
    static void AddOnEvent(engine::Object* go, callBC bc);  // "onClick"
    static void AddOnEvent(engine::Object* go, callBC bc, const std::string& nType);
    static void AddOnEvent(engine::Object* go, callBC1 bc, std::vector<std::any> args);  // "onClick"
    static void AddOnEvent(engine::Object* go, callBC1 bc, const std::string& nType, std::vector<std::any> args);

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
    void OnBeginDrag(ui::PointerEventData& e) override;
    void OnEndDrag(ui::PointerEventData& e) override;
};
