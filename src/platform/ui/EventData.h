#pragma once
// Event records and the handler interfaces that UI components implement.
// The event system finds handlers by interface on the hit object, bubbling to
// parents until an object has at least one enabled handler of that kind.
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {
class Object;
}

namespace ui {

using engine::Object;
using engine::Vec2;

struct BaseEventData {
    bool used = false;
    void Use() { used = true; }
    virtual ~BaseEventData() = default;
};

struct PointerEventData : BaseEventData {
    Vec2 position;       // screen, reference pixels, origin lower-left
    Vec2 delta;          // since the previous event of this pointer
    Vec2 pressPosition;  // where the pointer went down
    int button = 0;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    // Controls that follow the pointer at once (sliders) clear this on potential drag.
    bool useDragThreshold = true;
    // What the pointer is over, what took the press, what takes the drag.
    engine::Ref<Object> pointerCurrentRaycast;
    engine::Ref<Object> pointerEnter;
    engine::Ref<Object> pointerPress;
    engine::Ref<Object> rawPointerPress;
    engine::Ref<Object> pointerDrag;
};

struct IEventHandler {
    virtual ~IEventHandler() = default;
};
struct IPointerEnterHandler : virtual IEventHandler {
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler : virtual IEventHandler {
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler : virtual IEventHandler {
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler : virtual IEventHandler {
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler : virtual IEventHandler {
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler : virtual IEventHandler {
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler : virtual IEventHandler {
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler : virtual IEventHandler {
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler : virtual IEventHandler {
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct ISelectHandler : virtual IEventHandler {
    virtual void OnSelect(BaseEventData& e) = 0;
};
struct IDeselectHandler : virtual IEventHandler {
    virtual void OnDeselect(BaseEventData& e) = 0;
};
struct IUpdateSelectedHandler : virtual IEventHandler {
    virtual void OnUpdateSelected(BaseEventData& e) = 0;
};

}  // namespace ui
