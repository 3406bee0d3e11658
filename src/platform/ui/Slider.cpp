/*
 * Keeps a value within its limits and converts between it, a 0..1 fraction and a place on screen.
 * Presses and drags go through SetFromPointer to SetNormalizedValue and then SetValue, which
 * stores, redraws and notifies. UpdateVisuals goes the other way, from the value to the anchors of
 * the fill and handle.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiCommon.h"

namespace ui {

ENGINE_COMPONENT(Slider, "Slider");

void Slider::Read(engine::Fields& f) {
    Selectable::Read(f);
    f.Get("minValue", minValue);
    f.Get("maxValue", maxValue);
    f.Get("wholeNumbers", wholeNumbers);
    f.Get("value", value_);
    detail::ReadEnum(f, "direction", {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"}, direction);
    f.GetRef("fillRect", fillRect);
    f.GetRef("handleRect", handleRect);
    onValueChanged_.SetPersistent(ReadPersistentCalls(f, "onValueChanged"));
    // Must follow the reading of the limits and wholeNumbers, which Clamp uses. No event fires for
    // the loaded value.
    value_ = Clamp(value_);
}

void Slider::Start() { UpdateVisuals(); }

float Slider::Clamp(float v) const {
    // The limits may be given in either order, but std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float v) {
    v = Clamp(v);
    // Compared after rounding, so with wholeNumbers a drag from 3.2 to 3.4 stays at 3 and notifies
    // no one.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    onValueChanged_.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero below.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.f, 1.f)); }

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    int axis = vertical ? 1 : 0;
    auto set = [axis](Vec2& v, float x) { (axis ? v.y : v.x) = x; };
    // Anchors are fractions of the parent. At t = 0.25 the fill spans 0..0.25, or 0.75..1 when
    // reversed, and the handle's two anchors meet at 0.25 or 0.75. The other axis keeps the full
    // 0..1.
    if (auto* fill = fillRect.lock()) {
        auto& r = fill->rect();
        Vec2 mn{0, 0}, mx{1, 1};
        if (reverse) set(mn, 1 - t);
        else set(mx, t);
        r.anchorMin = mn;
        r.anchorMax = mx;
    }
    if (auto* handle = handleRect.lock()) {
        auto& r = handle->rect();
        Vec2 mn{0, 0}, mx{1, 1};
        float at = reverse ? 1 - t : t;
        set(mn, at);
        set(mx, at);
        r.anchorMin = mn;
        r.anchorMax = mx;
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    Object* area = object();
    // The pointer is measured in the parent of the handle, or else of the fill, because their
    // anchors are fractions of that rect. The slider's own rect is the last resort.
    if (auto* h = handleRect.lock(); h && h->parent()) area = h->parent();
    else if (auto* f = fillRect.lock(); f && f->parent()) area = f->parent();
    Vec2 local;
    if (!RectUtility::ScreenPointToLocalPointInRectangle(area, screen, local)) return;
    engine::Rect r = area->LocalRect();
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    float len = vertical ? r.height : r.width;
    if (len <= 0) return;
    // With a rect starting at -100 and 200 long, a pointer at -50 gives 0.25; a reversed direction
    // turns that into 0.75 below.
    float t = vertical ? (local.y - r.y) / len : (local.x - r.x) / len;
    t = std::clamp(t, 0.f, 1.f);
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base call keeps the pressed flag and selection working; the value then jumps to the
    // pressed point.
    Selectable::OnPointerDown(e);
    if (e.button != 0 || !IsInteractable()) return;
    SetFromPointer(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
    // Checked on each drag event, so a slider disabled halfway through a drag stops following.
    if (e.button != 0 || !IsInteractable()) return;
    SetFromPointer(e.position);
}

}  // namespace ui
