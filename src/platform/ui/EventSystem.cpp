/*
 * Turns the engine's pointer events into calls on the handler interfaces of scene objects, once
 * per frame before the update. Process finds the object under each event and passes it to
 * HandleEnterExit, Press, Drag and Release, which share one State holding a single pointer record,
 * so their order matters. UI hits come from a walk over the canvas trees, and Raycast asks the
 * registered raycasters only when that walk finds nothing. Nothing is routed until Install has run
 * with an engine present. The ExecutePointer calls bypass all this and hand an object a made-up
 * event.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace ui {

// Distance in reference pixels from the press position at which a drag begins, unless the pressed
// control cleared useDragThreshold.
float EventSystem::dragThreshold = 10;

namespace {

// What routing remembers between events, replaced as a whole on an engine reset. Objects are kept
// as Refs and locked at each use, since a handler or the game may destroy them in between.
struct State {
    bool installed = false;
    int hook = 0;
    PointerEventData pointer;
    bool pressed = false;
    // Objects that were sent an enter and are still owed an exit: the one under the pointer and
    // its parents.
    std::vector<engine::Ref<Object>> hovered;
    engine::Ref<Object> selected;
    engine::Ref<Object> lastPress;
    // Time of the last press, whether or not it became a click.
    float lastClickTime = -1;
};

State& S() {
    static State s;
    return s;
}

struct RaycasterEntry {
    int id;
    EventSystem::Raycaster fn;
};
std::vector<RaycasterEntry>& Raycasters() {
    static std::vector<RaycasterEntry> r;
    return r;
}
int nextRaycasterId = 0;

constexpr float kDoubleClickTime = 0.3f;

// --- raycasting

// What a component type means to the raycast, cached by type (dynamic_cast through
// the controls' interface bases is slow, and most components are none of these).
enum Kind : uint8_t { kNone = 0, kGraphic = 1, kGroup = 2, kCanvas = 4, kMask = 8 };

// Returns a set of bits, as one type may match several kinds. The cache compares type_info
// addresses; should one type have two such objects, it would just be tested and stored twice.
uint8_t KindOf(engine::Component* c) {
    static std::vector<std::pair<const std::type_info*, uint8_t>> cache;
    const std::type_info* t = &typeid(*c);
    for (auto& [type, kind] : cache)
        if (type == t) return kind;
    uint8_t k = kNone;
    if (dynamic_cast<Graphic*>(c)) k |= kGraphic;
    if (dynamic_cast<CanvasGroup*>(c)) k |= kGroup;
    if (dynamic_cast<Canvas*>(c)) k |= kCanvas;
    if (dynamic_cast<Mask*>(c) || dynamic_cast<RectMask2D*>(c)) k |= kMask;
    cache.push_back({t, k});
    return k;
}

// One pass over a canvas tree, carrying each parent's world matrix and rect down so
// every object costs O(1). The placement rules are the engine's (Object.cpp):
// size = sizeDelta + anchor span * parent size; position = anchor reference + anchoredPosition.
struct Walker {
    Vec2 world;
    std::vector<RaycastResult>* out;
    // Counts visited objects over all canvases of one raycast and is never reset between them, so
    // whatever is drawn later has the larger number.
    int depth = 0;

    // Gives the object's matrix relative to its parent and, in rectOut, its rect in its own space
    // with the pivot at the origin.
    static engine::Mat2D Local(const Object* o, const engine::Rect* parentRect, engine::Rect& rectOut) {
        Vec2 p;
        if (const engine::RectData* r = o->rectData()) {
            Vec2 ps = parentRect ? Vec2{parentRect->width, parentRect->height} : Vec2{0, 0};
            // A parent 200 wide, anchors 0 and 1 and a sizeDelta of -20 give a width of 180; with
            // pivot 0.5 the rect then runs from -90 to 90.
            Vec2 size{r->sizeDelta.x + (r->anchorMax.x - r->anchorMin.x) * ps.x,
                      r->sizeDelta.y + (r->anchorMax.y - r->anchorMin.y) * ps.y};
            rectOut = {-r->pivot.x * size.x, -r->pivot.y * size.y, size.x, size.y};
            if (parentRect) {
                // The reference point lies within the anchor span at the pivot's fraction: anchors
                // 0 and 1 with pivot 0.5 give 0.5, the middle of the parent.
                Vec2 a{r->anchorMin.x + (r->anchorMax.x - r->anchorMin.x) * r->pivot.x,
                       r->anchorMin.y + (r->anchorMax.y - r->anchorMin.y) * r->pivot.y};
                p = {parentRect->x + a.x * parentRect->width, parentRect->y + a.y * parentRect->height};
            }
            p = p + r->anchoredPosition;
        } else {
            rectOut = {};
            p = o->localPosition().xy();
        }
        engine::Vec3 sc = o->localScale();
        if (o->localRotation() == 0) return {sc.x, 0, 0, sc.y, p.x, p.y};
        return engine::Mat2D::TRS(p, o->localRotation(), {sc.x, sc.y});
    }

    // order and blocked are passed by value, so what a canvas or group changes here reaches the
    // children but not the siblings.
    void Visit(Object* o, const engine::Mat2D& parentWorld, const engine::Rect* parentRect, int order, bool blocked) {
        if (o->destroying() || !o->activeSelf()) return;
        ++depth;
        engine::Rect rect;
        engine::Mat2D m = parentWorld * Local(o, parentRect, rect);
        bool clipped = false;
        Graphic* target = nullptr;
        for (auto& c : o->components()) {
            engine::Component* comp = c.get();
            if (!comp->enabled()) continue;
            uint8_t kind = KindOf(comp);
            if (kind == kNone) continue;
            if (kind & kGraphic) {
                // The plain cast is enough, because KindOf has already proved the type with
                // dynamic_cast.
                auto* g = static_cast<Graphic*>(comp);
                if (!target && g->raycastTarget()) target = g;
            }
            if (kind & kGroup) {
                auto* cg = static_cast<CanvasGroup*>(comp);
                // A group that ignores its parents replaces their verdict, so its subtree can be
                // hit again inside a blocked one. This must agree with
                // CanvasGroup::AllowsRaycasts, which judges the part above the canvas.
                if (cg->ignoreParentGroups) blocked = !cg->blocksRaycasts;
                else blocked = blocked || !cg->blocksRaycasts;
            }
            if (kind & kCanvas) {
                auto* cv = static_cast<Canvas*>(comp);
                if (cv->overrideSorting) order = cv->sortingOrder;
            }
            if (kind & kMask) clipped = true;
        }
        if (target || clipped) {
            // An object shrunk to nothing covers nothing.
            bool inside = m.Invertible() && rect.Contains(m.Inverse().Apply(world));
            if (clipped && !inside) return;  // nothing below a mask is hit outside it
            // A blocked object is no hit itself, but its children are still visited, since a group
            // below may lift the block.
            if (target && inside && !blocked) out->push_back({o, order, depth});
        }
        // Children of an object without a rect get null, so their anchors span a parent of size
        // zero.
        const engine::Rect* childParentRect = o->hasRect() ? &rect : nullptr;
        for (int i = 0, n = o->childCount(); i < n; ++i) Visit(o->GetChild(i), m, childParentRect, order, blocked);
    }
};

std::vector<RaycastResult> UiRaycast(Vec2 screen) {
    std::vector<RaycastResult> hits;
    Walker w{engine::Input::ScreenToWorld(screen), &hits};
    for (Canvas* c : Canvas::SortedRootCanvases()) {
        // Groups above the canvas still count.
        Object* co = c->object();
        Object* parent = co->parent();
        // Visit starts at the canvas, so the groups, matrix and rect above it are worked out here
        // once. Without a parent nothing is blocked.
        bool blocked = !CanvasGroup::AllowsRaycasts(parent);
        engine::Rect parentRect = parent ? parent->LocalRect() : engine::Rect{};
        w.Visit(co, parent ? parent->WorldMatrix() : engine::Mat2D{}, parent && parent->hasRect() ? &parentRect : nullptr,
                c->sortingOrder, blocked);
    }
    // Topmost first: the higher order wins, then the later visit. With equal orders, depth 7 comes
    // before depth 3, even across two canvases.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    return hits;
}

// --- routing

template <class H, class Fn>
void Exec(const engine::Ref<Object>& target, Fn fn) {
    if (Object* o = target.lock()) ExecuteEvents::Execute<H>(o, fn);
}

// Nearest object that is a or b themselves or a parent of both; null when they share no tree.
Object* CommonRoot(Object* a, Object* b) {
    for (Object* x = a; x; x = x->parent())
        for (Object* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

// Sends exits and enters only for the part of the tree that changed. Moving from one button to
// another in the same panel exits the first and enters the second, while the panel hears nothing.
void HandleEnterExit(Object* newEnter) {
    State& s = S();
    PointerEventData& e = s.pointer;
    Object* current = e.pointerEnter.lock();
    if (!newEnter || !current) {
        // Also taken when the object last entered is gone: the others still listed get their exit.
        // The list is copied and emptied first, so handlers cannot disturb the loop.
        auto hovered = s.hovered;
        s.hovered.clear();
        for (auto& h : hovered) Exec<IPointerExitHandler>(h, [&](auto* x) { x->OnPointerExit(e); });
        e.pointerEnter.reset();
        if (!newEnter) return;
        current = nullptr;
    }
    if (current == newEnter) return;
    Object* root = CommonRoot(current, newEnter);
    for (Object* t = current; t && t != root; t = t->parent()) {
        engine::Ref<Object> ref(t);
        std::erase(s.hovered, ref);
        ExecuteEvents::Execute<IPointerExitHandler>(t, [&](auto* x) { x->OnPointerExit(e); });
    }
    e.pointerEnter = engine::Ref<Object>(newEnter);
    // Gathered before any handler runs, so one that moves an object in the tree cannot change who
    // is told.
    std::vector<Object*> chain;
    for (Object* t = newEnter; t && t != root; t = t->parent()) chain.push_back(t);
    for (Object* t : chain) {
        s.hovered.push_back(engine::Ref<Object>(t));
        ExecuteEvents::Execute<IPointerEnterHandler>(t, [&](auto* x) { x->OnPointerEnter(e); });
    }
}

void Press(Object* hit) {
    State& s = S();
    PointerEventData& e = s.pointer;
    e.eligibleForClick = true;
    e.delta = {0, 0};
    e.dragging = false;
    e.useDragThreshold = true;
    e.pressPosition = e.position;
    e.used = false;

    // Pressing something that cannot be selected clears the selection.
    Object* selectTarget = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
    // This only clears; Press itself selects nothing new. Pressing within the selected object
    // leaves the selection alone.
    if (selectTarget != s.selected.lock()) EventSystem::SetSelectedGameObject(nullptr);

    // The object that takes the down event owns the press. If none does, the click handler owns
    // it, so that Release can still match it for a click.
    Object* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](auto* x) { x->OnPointerDown(e); });
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

    float now = engine::Time::realtimeSinceStartup();
    // Presses on one object at 1.0, 1.2 and 1.4 seconds count 1, 2 and 3, as each press restarts
    // the interval.
    if (press && s.lastPress.lock() == press && now - s.lastClickTime < kDoubleClickTime) ++e.clickCount;
    else e.clickCount = 1;
    s.lastClickTime = now;
    s.lastPress = engine::Ref<Object>(press);

    e.pointerPress = engine::Ref<Object>(press);
    e.rawPointerPress = engine::Ref<Object>(hit);
    Object* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    e.pointerDrag = engine::Ref<Object>(drag);
    // Must come after useDragThreshold is set to true above, or a control's wish to drag at once
    // would be overwritten.
    if (drag) ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, [&](auto* x) { x->OnInitializePotentialDrag(e); });
    s.pressed = true;
}

void Drag() {
    State& s = S();
    PointerEventData& e = s.pointer;
    if (!e.pointerDrag) return;
    if (!e.dragging) {
        // A press at (100, 100) moved to (106, 108) has gone exactly 10 and starts a drag at the
        // default threshold. Once begun, the drag goes on even if the pointer returns.
        bool past = !e.useDragThreshold ||
                    Vec2::Distance(e.pressPosition, e.position) >= EventSystem::dragThreshold;
        if (!past) return;
        Exec<IBeginDragHandler>(e.pointerDrag, [&](auto* x) { x->OnBeginDrag(e); });
        e.dragging = true;
    }
    // A press on something else than what is dragged is released without a click.
    if (e.pointerPress.lock() != e.pointerDrag.lock()) {
        // A button inside a dragged list gets its up here and no click later. An object that takes
        // both press and drag keeps its press. On later moves pointerPress is empty and this does
        // nothing.
        Exec<IPointerUpHandler>(e.pointerPress, [&](auto* x) { x->OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress.reset();
        e.rawPointerPress.reset();
    }
    Exec<IDragHandler>(e.pointerDrag, [&](auto* x) { x->OnDrag(e); });
}

// Ends the press in the order up, click, end of drag. The fields are cleared only afterwards, so
// those handlers still see what was pressed and dragged.
void Release(Object* hit) {
    State& s = S();
    PointerEventData& e = s.pointer;
    Exec<IPointerUpHandler>(e.pointerPress, [&](auto* x) { x->OnPointerUp(e); });
    Object* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // Locked after OnPointerUp, as that handler may have destroyed the object. A click needs the
    // pointer to lift over the same click handler that holds the press.
    Object* press = e.pointerPress.lock();
    if (press && press == clickHandler && e.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](auto* x) { x->OnPointerClick(e); });
    if (e.dragging) Exec<IEndDragHandler>(e.pointerDrag, [&](auto* x) { x->OnEndDrag(e); });
    e.eligibleForClick = false;
    e.pointerPress.reset();
    e.rawPointerPress.reset();
    e.pointerDrag.reset();
    e.dragging = false;
    s.pressed = false;
    // A finger that lifts leaves what it was over.
    HandleEnterExit(nullptr);
}

}  // namespace

void EventSystem::Install() {
    static bool resetRegistered = false;
    if (!resetRegistered) {
        // The callback is registered once per process and outlives each reset. It clears
        // installed, so the next Install adds a hook to the new engine.
        resetRegistered = true;
        engine::Engine::OnReset([] { S() = State{}; });
    }
    // Without an engine this leaves installed false, and a later call can still succeed.
    if (S().installed || !engine::Engine::Exists()) return;
    S().installed = true;
    S().hook = engine::Engine::Get().AddHook(engine::Hook::PreUpdate, [] { EventSystem::Process(); });
}

bool EventSystem::installed() { return S().installed; }

void EventSystem::Process() {
    State& s = S();
    // The selected object gets its update each frame, before this frame's pointer events and even
    // when there are none.
    if (Object* sel = s.selected.lock()) {
        BaseEventData d;
        ExecuteEvents::Execute<IUpdateSelectedHandler>(sel, [&](auto* x) { x->OnUpdateSelected(d); });
    }
    for (const engine::PointerEvent& ev : engine::Input::FrameEvents()) {
        PointerEventData& e = s.pointer;
        // Measured from the previous event, even one of an earlier press; Press sets it to zero
        // again, since a new touch has not moved yet.
        e.delta = ev.position - e.position;
        e.position = ev.position;
        // Cast anew for each event, because handlers of an earlier one in the same frame may have
        // changed the scene.
        Object* hit = Raycast(ev.position);
        e.pointerCurrentRaycast = engine::Ref<Object>(hit);
        switch (ev.type) {
            case engine::PointerEventType::Down:
                if (s.pressed) Release(hit);  // a lost up: finish the old press first
                HandleEnterExit(hit);
                Press(hit);
                break;
            case engine::PointerEventType::Move:
                if (!s.pressed) break;  // touch: no hover without a finger down
                HandleEnterExit(hit);
                Drag();
                break;
            case engine::PointerEventType::Up:
                if (!s.pressed) break;
                // Hover is brought up to the final position first; Release then sends the exits
                // for it.
                HandleEnterExit(hit);
                Release(hit);
                break;
        }
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) {
    auto hits = UiRaycast(screen);
    // Works on a copy, so a raycaster that adds or removes entries does not upset the loop.
    auto raycasters = Raycasters();
    for (auto& r : raycasters) {
        std::vector<RaycastResult> extra;
        r.fn(screen, extra);
        hits.insert(hits.end(), extra.begin(), extra.end());
    }
    return hits;
}

// UI hides everything the raycasters could find. They are asked in the order they were added, and
// the first with a result ends the search.
Object* EventSystem::Raycast(Vec2 screen) {
    auto hits = UiRaycast(screen);
    if (!hits.empty()) return hits.front().object;
    auto raycasters = Raycasters();
    for (auto& r : raycasters) {
        std::vector<RaycastResult> extra;
        r.fn(screen, extra);
        if (!extra.empty()) return extra.front().object;
    }
    return nullptr;
}

int EventSystem::AddRaycaster(Raycaster r) {
    Install();  // world objects alone need routing too
    // Ids start at 1 and are not handed out again. The list lies outside State, so an engine reset
    // does not empty it.
    Raycasters().push_back({++nextRaycasterId, std::move(r)});
    return nextRaycasterId;
}

void EventSystem::RemoveRaycaster(int id) {
    std::erase_if(Raycasters(), [id](const RaycasterEntry& e) { return e.id == id; });
}

// Asks the UI alone: over an object that only a registered raycaster can find, this is false.
bool EventSystem::IsPointerOverGameObject() { return !UiRaycast(engine::Input::mousePosition()).empty(); }

Object* EventSystem::currentSelectedGameObject() { return S().selected.lock(); }

void EventSystem::SetSelectedGameObject(Object* obj) {
    State& s = S();
    Object* old = s.selected.lock();
    if (old == obj) return;
    BaseEventData d;
    // Cleared before OnDeselect and set before OnSelect, so a handler asking for the selection
    // sees none in the first and obj in the second. Selecting the same object again sends nothing.
    s.selected.reset();
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [&](auto* x) { x->OnDeselect(d); });
    if (!obj) return;
    s.selected = engine::Ref<Object>(obj);
    ExecuteEvents::Execute<ISelectHandler>(obj, [&](auto* x) { x->OnSelect(d); });
}

namespace {
// Builds a first click in the middle of the object: corners at (0, 0) and (100, 40) give the world
// point (50, 20), then converted to the screen.
PointerEventData SyntheticAt(Object* obj) {
    PointerEventData e;
    Vec2 c[4];
    obj->WorldCorners(c);
    e.position = engine::Input::WorldToScreen((c[0] + c[2]) / 2);
    e.pressPosition = e.position;
    e.eligibleForClick = true;
    e.clickCount = 1;
    e.pointerCurrentRaycast = engine::Ref<Object>(obj);
    e.pointerPress = engine::Ref<Object>(obj);
    e.rawPointerPress = engine::Ref<Object>(obj);
    e.pointerEnter = engine::Ref<Object>(obj);
    return e;
}
}  // namespace

// No raycast is made, so a covered or blocked object can be clicked too. The event is a local one,
// and the real pointer's press and hover stay as they are.
bool EventSystem::ExecutePointerClick(Object* obj) {
    if (!obj) return false;
    auto e = SyntheticAt(obj);
    return ExecuteEvents::Execute<IPointerClickHandler>(obj, [&](auto* x) { x->OnPointerClick(e); });
}
bool EventSystem::ExecutePointerEnter(Object* obj) {
    if (!obj) return false;
    auto e = SyntheticAt(obj);
    return ExecuteEvents::Execute<IPointerEnterHandler>(obj, [&](auto* x) { x->OnPointerEnter(e); });
}
bool EventSystem::ExecutePointerExit(Object* obj) {
    if (!obj) return false;
    auto e = SyntheticAt(obj);
    return ExecuteEvents::Execute<IPointerExitHandler>(obj, [&](auto* x) { x->OnPointerExit(e); });
}
bool EventSystem::ExecutePointerDown(Object* obj) {
    if (!obj) return false;
    auto e = SyntheticAt(obj);
    return ExecuteEvents::Execute<IPointerDownHandler>(obj, [&](auto* x) { x->OnPointerDown(e); });
}
bool EventSystem::ExecutePointerUp(Object* obj) {
    if (!obj) return false;
    auto e = SyntheticAt(obj);
    return ExecuteEvents::Execute<IPointerUpHandler>(obj, [&](auto* x) { x->OnPointerUp(e); });
}

// The live record, not a copy: it changes with the next event.
const PointerEventData& EventSystem::pointer() { return S().pointer; }

}  // namespace ui
