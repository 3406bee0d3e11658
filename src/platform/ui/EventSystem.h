#pragma once
// Routes each frame's pointer events (engine::Input::FrameEvents) to UI handlers.
//
// Runs at the engine's PreUpdate hook. The receiver of a pointer event is the
// topmost raycast target under the pointer: the highest canvas sort order, then
// the latest in tree order, skipping graphics under a CanvasGroup that blocks
// raycasts or outside a Mask. Handlers are found on that object or, failing that,
// on the nearest parent that has one of that kind.
//
// Sequence: enter/exit follow the pointer (each object from the hit up to the
// common ancestor); down goes to the down handler (or else the click handler),
// which also becomes the press; selection moves to the pressed Selectable; a move
// past dragThreshold from the press begins a drag on the drag handler (a press
// on another object than the drag receiver gets its up and loses its click);
// up goes to the press, then a click when the click handler under the pointer is
// the press; then the drag ends. The selected object gets update-selected each frame.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/EventData.h"

namespace ui {

struct RaycastResult {
    Object* object = nullptr;
    int sortingOrder = 0;  // canvas order (UI) or a raycaster's own order
    int depth = 0;         // tree order inside the canvas; higher is on top
};

class EventSystem {
public:
    // Hooks into the current Engine (once per Engine). Canvases, controls and
    // binders call it on Awake, so scenes with UI route input without setup.
    static void Install();
    static bool installed();

    static float dragThreshold;  // reference pixels; 10 by default

    // UI hits under a screen point, topmost first; then hits of added raycasters.
    static std::vector<RaycastResult> RaycastAll(Vec2 screen);
    // The topmost hit or nullptr.
    static Object* Raycast(Vec2 screen);

    // Extra raycasters (2D colliders): add their hits under a screen point.
    // Their hits rank below every UI hit, in raycaster order, then as they sort them.
    // Raycasters stay across Engines until removed; adding one installs the routing.
    using Raycaster = std::function<void(Vec2 screen, std::vector<RaycastResult>& out)>;
    static int AddRaycaster(Raycaster r);
    static void RemoveRaycaster(int id);

    // Is the primary pointer over a UI raycast target?
    static bool IsPointerOverGameObject();

    static Object* currentSelectedGameObject();
    static void SetSelectedGameObject(Object* obj);

    // Runs the handlers of obj itself (no bubbling), as a tap or a hover would.
    // True when obj had a handler.
    static bool ExecutePointerClick(Object* obj);
    static bool ExecutePointerEnter(Object* obj);
    static bool ExecutePointerExit(Object* obj);
    static bool ExecutePointerDown(Object* obj);
    static bool ExecutePointerUp(Object* obj);

    // The primary pointer's record (position, press, drag), for components that poll it.
    static const PointerEventData& pointer();

    // Engine use (the hook); exposed for tests that route without a full frame.
    static void Process();
};

// Handler look-ups and calls by interface.
struct ExecuteEvents {
    template <class H>
    static std::vector<H*> Handlers(Object* obj);
    // Calls fn on every enabled handler of kind H on obj; true when there was one.
    // A handler destroyed by an earlier one (DestroyImmediate) is skipped.
    template <class H, class Fn>
    static bool Execute(Object* obj, Fn&& fn) {
        if (!obj || !obj->activeInHierarchy()) return false;
        std::vector<std::pair<H*, std::shared_ptr<engine::LifeToken>>> hs;
        for (auto& c : obj->components())
            if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) hs.emplace_back(h, c->lifeToken());
        for (auto& [h, life] : hs)
            if (life->alive) fn(h);
        return !hs.empty();
    }
    // The object itself or the nearest parent with a handler of kind H.
    template <class H>
    static Object* GetEventHandler(Object* obj) {
        for (Object* o = obj; o; o = o->parent())
            if (!Handlers<H>(o).empty()) return o;
        return nullptr;
    }
    // Execute on GetEventHandler(obj); returns the object that handled it.
    template <class H, class Fn>
    static Object* ExecuteHierarchy(Object* obj, Fn&& fn) {
        Object* target = GetEventHandler<H>(obj);
        if (target) Execute<H>(target, fn);
        return target;
    }
};

template <class H>
std::vector<H*> ExecuteEvents::Handlers(Object* obj) {
    std::vector<H*> out;
    if (!obj || !obj->activeInHierarchy()) return out;
    for (auto& c : obj->components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) out.push_back(h);
    return out;
}

}  // namespace ui
