#pragma once
// A value between minValue and maxValue, dragged along the slider's rect.
#include "platform/ui/Selectable.h"

namespace ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable,
               public IInitializePotentialDragHandler,
               public IDragHandler {
public:
    void Read(engine::Fields& f) override;
    void Start() override;

    float value() const { return value_; }
    void SetValue(float v);                    // clamped (and rounded with wholeNumbers); notifies on change
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;

    // Optional parts: the fill is anchored from 0 to the value, the handle sits at it.
    engine::Ref<engine::Object> fillRect;
    engine::Ref<engine::Object> handleRect;

    UIEvent<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(Vec2 screen);
    float value_ = 0;
    UIEvent<float> onValueChanged_;
};

}  // namespace ui
