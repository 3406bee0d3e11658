#pragma once
// What the two event binders share: one delegate slot per event word, the
// press-and-hold state, and the three words that take over a component's own
// event (a button's click, an input field's end of edit, a slider's change).
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/ui/EventTrigger.h"

class EventBinder : public ui::EventTrigger {
public:
    using VoidDelegate = std::function<void(engine::Object* go, ui::BaseEventData* e)>;

    VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onDrag, onEndDrag,
        onBeginDrag, onPress;
    bool isPress = false;
    ui::PointerEventData be;  // passed to the held-press handler, never filled

    static engine::Vec2 GetInutPosition();

    void Update() override;
    // A press cannot end while the object is hidden; do not let it resume held.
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

protected:
    // The slot of an event word among words (the words this binder knows), or nullptr.
    VoidDelegate* Slot(const std::string& nType, const std::vector<std::string>& words);
    // Binds h to "ButtononClick", "onEditEnd" or "onSliderChang"; false for other words.
    static bool BindComponentWord(engine::Object* go, const std::string& nType, const std::function<void()>& h);
};
