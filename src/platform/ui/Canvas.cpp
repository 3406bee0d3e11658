/*
 * Finds the canvases of the loaded scenes in drawing order and combines group settings from an
 * object up through its parents. Enabled canvases sit in a shared registry, but SortedRootCanvases
 * walks the scene trees afresh, because ties must follow scene order, which the registry does not
 * keep. Waking a canvas also installs the event system, so its objects can receive input. The rect
 * helpers go between screen, world and local space through engine::Input.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiCommon.h"

namespace ui {

ENGINE_COMPONENT(Canvas, "Canvas");
ENGINE_COMPONENT(CanvasGroup, "CanvasGroup");

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}
void Unregister(Canvas* c) { std::erase(Registry(), c); }
}  // namespace

namespace detail {
std::vector<engine::Object*> AllRoots() {
    std::vector<engine::Object*> roots;
    if (!engine::Engine::Exists()) return roots;
    auto& e = engine::Engine::Get();
    if (auto* s = e.activeScene()) roots = s->Roots();
    // The persistent scene can itself be the active one; without this check its roots would be
    // listed twice.
    if (auto* p = e.persistentScene(); p && p != e.activeScene()) {
        auto kept = p->Roots();
        roots.insert(roots.end(), kept.begin(), kept.end());
    }
    return roots;
}

static void Walk(engine::Object* o, const std::function<bool(engine::Object*)>& visit) {
    if (!o || o->destroying()) return;
    // False skips only this object's children; its siblings are still visited.
    if (!visit(o)) return;
    for (int i = 0; i < o->childCount(); ++i) Walk(o->GetChild(i), visit);
}

void WalkScenes(const std::function<bool(engine::Object*)>& visit) {
    for (auto* r : AllRoots()) Walk(r, visit);
}
}  // namespace detail

void Canvas::Read(engine::Fields& f) {
    f.Get("sortingOrder", sortingOrder);
    f.Get("overrideSorting", overrideSorting);
}

void Canvas::Awake() { EventSystem::Install(); }

void Canvas::OnEnable() {
    // Enabling again must not list the canvas twice.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}
void Canvas::OnDisable() { Unregister(this); }
// Erasing a pointer that is no longer listed does nothing, so an earlier OnDisable does no harm.
void Canvas::OnDestroy() { Unregister(this); }

bool Canvas::isRootCanvas() const {
    for (Object* p = object()->parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* top = this;
    for (Object* p = object()->parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) top = c;
    return top;
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    // The nearest enabled canvas above decides, by the same rule: below an overriding canvas of
    // order 5 inside a root of order 1, the result is 5.
    for (Object* p = object()->parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return c->effectiveSortingOrder();
    return sortingOrder;
}

std::vector<Canvas*> Canvas::SortedRootCanvases() {
    std::vector<Canvas*> out;
    detail::WalkScenes([&](Object* o) {
        if (!o->activeSelf()) return false;
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) {
            out.push_back(c);
            // Canvases further down belong to this one, so the walk stops here. A disabled canvas
            // is walked through, and one below it can count as a root, as in isRootCanvas.
            return false;
        }
        return true;
    });
    // The sort must be stable to keep the walk's scene order among equal orders.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void CanvasGroup::Read(engine::Fields& f) {
    f.Get("alpha", alpha);
    f.Get("interactable", interactable);
    f.Get("blocksRaycasts", blocksRaycasts);
    f.Get("ignoreParentGroups", ignoreParentGroups);
}

float CanvasGroup::EffectiveAlpha(const Object* obj) {
    float a = 1;
    for (const Object* o = obj; o; o = o->parent()) {
        auto* g = o->GetComponent<CanvasGroup>();
        // A disabled group is skipped whole, its ignoreParentGroups included.
        if (!g || !g->enabled()) continue;
        // Multiplied before the break, so a group that ignores its parents still counts itself:
        // 0.5 inside 0.5 gives 0.25, or 0.5 if the inner one ignores parents.
        a *= g->alpha;
        if (g->ignoreParentGroups) break;
    }
    return a;
}

// One enabled group that is not interactable is enough to refuse, unless a group nearer to obj
// ignores its parents. A null obj is allowed.
bool CanvasGroup::AllowsInteraction(const Object* obj) {
    for (const Object* o = obj; o; o = o->parent()) {
        auto* g = o->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        if (!g->interactable) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

bool CanvasGroup::AllowsRaycasts(const Object* obj) {
    for (const Object* o = obj; o; o = o->parent()) {
        auto* g = o->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        if (!g->blocksRaycasts) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

bool RectUtility::ScreenPointToLocalPointInRectangle(const Object* rect, Vec2 screen, Vec2& local) {
    if (!rect) return false;
    engine::Mat2D m = rect->WorldMatrix();
    float det = m.a * m.d - m.b * m.c;
    // A scale of zero flattens the rect and leaves no inverse; local then stays as the caller
    // passed it.
    if (std::fabs(det) < 1e-12f) return false;
    local = m.Inverse().Apply(engine::Input::ScreenToWorld(screen));
    return true;
}

bool RectUtility::RectangleContainsScreenPoint(const Object* rect, Vec2 screen) {
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, local)) return false;
    return rect->LocalRect().Contains(local);
}

Vec2 RectUtility::WorldToScreenPoint(Vec2 world) { return engine::Input::WorldToScreen(world); }

engine::Rect RectUtility::ScreenBounds(const Object* obj) {
    Vec2 c[4];
    obj->WorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Only the corner is converted. The size is carried over from world units, which relies on
    // world and screen units being equally large.
    Vec2 s = engine::Input::WorldToScreen({x0, y0});
    return {s.x, s.y, x1 - x0, y1 - y0};
}

}  // namespace ui
