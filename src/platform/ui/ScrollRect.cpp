/*
 * Turns pointer drags into shifts of the content's anchored position and reports movement from
 * LateUpdate. OnBeginDrag stores where the pointer and the content were, OnDrag works out each new
 * position from that pair and passes it through ClampPosition, and LateUpdate compares the content
 * with lastPosition_ before notifying. Edges are measured in the viewport's local space, so
 * content and view can be compared directly.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiCommon.h"

namespace ui {

ENGINE_COMPONENT(ScrollRect, "ScrollRect");

namespace {
// The rect of obj in the local space of space.
engine::Rect RectIn(const Object* obj, const Object* space) {
    Vec2 c[4];
    obj->WorldCorners(c);
    // Rotation or negative scale can put any corner at an extreme, so the bounds are gathered from
    // all four.
    Vec2 lo = space->WorldToLocal(c[0]), hi = lo;
    for (int i = 1; i < 4; ++i) {
        Vec2 p = space->WorldToLocal(c[i]);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
}  // namespace

void ScrollRect::Read(engine::Fields& f) {
    f.GetRef("content", content);
    f.GetRef("viewport", viewport);
    f.Get("horizontal", horizontal);
    f.Get("vertical", vertical);
    detail::ReadEnum(f, "movementType", {"Unrestricted", "Elastic", "Clamped"}, movementType);
    onValueChanged_.SetPersistent(ReadPersistentCalls(f, "onValueChanged"));
}

void ScrollRect::Awake() { EventSystem::Install(); }

engine::Object* ScrollRect::ViewportObject() const {
    if (auto* v = viewport.lock()) return v;
    return object();
}

// Tries the position out: the content is moved there, measured against the view, then put back
// before the correction is worked out. Without the restore, a mere query would scroll the content.
Vec2 ScrollRect::ClampPosition(Vec2 anchored) const {
    Object* c = content.lock();
    if (!c || movementType == MovementType::Unrestricted) return anchored;
    Vec2 saved = c->anchoredPosition();
    c->SetAnchoredPosition(anchored);
    engine::Rect v = ViewportObject()->LocalRect();
    engine::Rect r = RectIn(c, ViewportObject());
    c->SetAnchoredPosition(saved);
    // Returns the shift that closes a gap at either edge. With a view of 0..100 and content 300
    // wide, a start at 20 gives -20, a start at -250 (end at 50) gives 50, and a start at -80
    // gives 0.
    auto offset = [](float cMin, float cSize, float vMin, float vSize) {
        if (cSize <= vSize) return vMin - cMin;  // smaller than the view: stick to its start
        if (cMin > vMin) return vMin - cMin;
        if (cMin + cSize < vMin + vSize) return (vMin + vSize) - (cMin + cSize);
        return 0.f;
    };
    // Top-aligned vertically when smaller than the view.
    float dx = offset(r.x, r.width, v.x, v.width);
    float dy = r.height <= v.height ? (v.y + v.height) - (r.y + r.height) : offset(r.y, r.height, v.y, v.height);
    return {anchored.x + (horizontal ? dx : 0), anchored.y + (vertical ? dy : 0)};
}

Vec2 ScrollRect::normalizedPosition() const {
    Object* c = content.lock();
    if (!c) return {0, 0};
    engine::Rect v = ViewportObject()->LocalRect();
    engine::Rect r = RectIn(c, ViewportObject());
    auto norm = [](float cMin, float cSize, float vMin, float vSize) {
        // Content that fits has no scroll range to divide by, so the answer is just 1 or 0,
        // depending on whether it starts before the view does.
        if (cSize <= vSize) return vMin > cMin ? 1.f : 0.f;
        // Content 300 wide starting at -50 in a view of 0..100 gives 50 / 200 = 0.25.
        return std::clamp((vMin - cMin) / (cSize - vSize), 0.f, 1.f);
    };
    return {norm(r.x, r.width, v.x, v.width), norm(r.y, r.height, v.y, v.height)};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    Object* c = content.lock();
    if (!c) return;
    engine::Rect v = ViewportObject()->LocalRect();
    engine::Rect r = RectIn(c, ViewportObject());
    Vec2 pos = c->anchoredPosition();
    // The inverse of normalizedPosition: 0.25 with content 300 and view 100 wants a start at -50,
    // and the anchored position moves by the difference from the present start. An axis on which
    // the content fits stays put.
    if (r.width > v.width) pos.x += (v.x - std::clamp(p.x, 0.f, 1.f) * (r.width - v.width)) - r.x;
    if (r.height > v.height) pos.y += (v.y - std::clamp(p.y, 0.f, 1.f) * (r.height - v.height)) - r.y;
    c->SetAnchoredPosition(pos);
}

void ScrollRect::LateUpdate() {
    Object* c = content.lock();
    if (!c) return;
    Vec2 pos = c->anchoredPosition();
    // The first pass only records a baseline, so the starting position is not reported as a
    // scroll.
    if (!haveLast_) {
        lastPosition_ = pos;
        haveLast_ = true;
        return;
    }
    if (pos == lastPosition_) return;
    // Stored before the listeners run, so content moved by a listener is noticed on the next pass.
    lastPosition_ = pos;
    onValueChanged_.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    Object* c = content.lock();
    if (e.button != 0 || !c || !isActiveAndEnabled()) return;
    // A drag can come before the first LateUpdate; taking the baseline here lets that movement
    // still be reported.
    if (!haveLast_) {
        lastPosition_ = c->anchoredPosition();
        haveLast_ = true;
    }
    // From where the finger went down, so the content does not lag by the drag threshold.
    if (!RectUtility::ScreenPointToLocalPointInRectangle(ViewportObject(), e.pressPosition, dragStartPointer)) return;
    dragStartContent = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    Object* c = content.lock();
    // dragging_ is set only after OnBeginDrag has passed its checks, so a refused start also
    // ignores the drags that follow.
    if (!dragging_ || !c || e.button != 0) return;
    Vec2 local;
    if (!RectUtility::ScreenPointToLocalPointInRectangle(ViewportObject(), e.position, local)) return;
    // Measured from the start of the drag, not from the last event, so clamping does not build up
    // an error: content held at an edge stays there until the pointer comes back.
    Vec2 d = local - dragStartPointer;
    Vec2 pos = dragStartContent + Vec2{horizontal ? d.x : 0, vertical ? d.y : 0};
    c->SetAnchoredPosition(ClampPosition(pos));
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != 0) return;
    dragging_ = false;
}

}  // namespace ui
