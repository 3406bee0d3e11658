#pragma once
// Drags a content rect inside a viewport. The content's anchored position is the
// scroll position; onValueChanged fires (late in the frame) whenever it moved,
// whether by a drag or by code.
#include "platform/engine/Component.h"
#include "platform/ui/EventData.h"
#include "platform/ui/UIEvent.h"

namespace ui {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public engine::Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    void Read(engine::Fields& f) override;
    void Awake() override;
    void LateUpdate() override;

    engine::Ref<engine::Object> content;
    engine::Ref<engine::Object> viewport;  // this object when not set
    bool horizontal = true;
    bool vertical = true;
    // Elastic is treated as Clamped: the content stops at its edges.
    MovementType movementType = MovementType::Elastic;

    // 0..1 along each axis (0 = left / bottom edge showing).
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }

    // Called with the normalized position.
    UIEvent<Vec2>& onValueChanged() { return onValueChanged_; }
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    engine::Object* ViewportObject() const;
    Vec2 ClampPosition(Vec2 anchored) const;
    UIEvent<Vec2> onValueChanged_;
    bool dragging_ = false;
    Vec2 dragStartPointer;
    Vec2 dragStartContent;
    Vec2 lastPosition_;
    bool haveLast_ = false;
};

}  // namespace ui
