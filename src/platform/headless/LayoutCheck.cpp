#include "platform/headless/LayoutCheck.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace engine {
namespace {

// Rounding and anti-aliasing slack, in reference pixels.
constexpr float kSlack = 1.5f;

const Rect kScreen{0, 0, Input::kReferenceWidth, Input::kReferenceHeight};

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width - kSlack && b.x < a.x + a.width - kSlack && a.y < b.y + b.height - kSlack &&
           b.y < a.y + a.height - kSlack;
}

// Which axes of a frame a background spans: along those, what lies on it may
// stick out of the frame (a picture wider than the screen, dragged sideways).
struct Spans {
    bool x = false, y = false;
};

// Sticks out of the frame along an axis where neither it nor a background
// under it spans the frame.
bool SticksOut(const Rect& r, const Rect& frame, Spans spans = {}) {
    bool outX = r.x < frame.x - kSlack || r.x + r.width > frame.x + frame.width + kSlack;
    bool outY = r.y < frame.y - kSlack || r.y + r.height > frame.y + frame.height + kSlack;
    return (outX && !spans.x && r.width < frame.width - kSlack) ||
           (outY && !spans.y && r.height < frame.height - kSlack);
}

bool CoversScreen(const Object* o) {
    if (!o->hasRect()) return false;
    Rect r = ui::RectUtility::ScreenBounds(o);
    return r.x <= kSlack && r.y <= kSlack && r.x + r.width >= kScreen.width - kSlack &&
           r.y + r.height >= kScreen.height - kSlack;
}

bool HasTapHandler(const Object* o) {
    for (auto& c : o->components()) {
        if (!c->enabled()) continue;
        if (dynamic_cast<ui::IPointerClickHandler*>(c.get()) || dynamic_cast<ui::IPointerDownHandler*>(c.get()))
            return true;
    }
    return false;
}

bool HasDragHandler(const Object* o) {
    for (auto& c : o->components())
        if (c->enabled() && dynamic_cast<ui::IBeginDragHandler*>(c.get())) return true;
    return false;
}

// What takes a press on hit: hit itself or its nearest parent that handles taps
// or drags (a scroll view's background swallows a tap as surely as a button).
Object* PressReceiver(Object* hit) {
    for (Object* o = hit; o; o = o->parent())
        if (HasTapHandler(o) || HasDragHandler(o)) return o;
    return nullptr;
}

ui::Graphic* RaycastGraphic(const Object* o) {
    for (auto& c : o->components())
        if (auto* g = dynamic_cast<ui::Graphic*>(c.get()); g && c->enabled() && g->raycastTarget()) return g;
    return nullptr;
}

bool Interactable(const Object* o) {
    if (!ui::CanvasGroup::AllowsInteraction(o) || !ui::CanvasGroup::AllowsRaycasts(o)) return false;
    for (auto* s : o->GetComponents<ui::Selectable>())
        if (s->enabled() && !s->interactable()) return false;
    return true;
}

struct Clip {
    Rect rect;
    const Object* mask = nullptr;
    bool scrolls = false;  // a scroll view can bring what lies outside into view
};

class Checker {
public:
    std::vector<std::string> problems;

    void Run() {
        for (const LifeToken* t : tween::PlayingTargets()) tweened_.insert(t);
        for (ui::Canvas* c : ui::Canvas::SortedRootCanvases())
            if (c->object()->activeInHierarchy()) Visit(c->object(), std::nullopt, false);
        for (auto& [o, clip] : tappables_) Covered(o, clip);
    }

private:
    std::vector<std::pair<Object*, std::optional<Clip>>> tappables_;
    std::unordered_set<const LifeToken*> tweened_;

    bool Tweened(const Object* o) const {
        if (tweened_.count(o->lifeToken().get())) return true;
        for (auto& c : o->components())
            if (tweened_.count(c->lifeToken().get())) return true;
        return false;
    }

    static std::string Name(const Object* o) { return o->Path(); }

    static bool MaskOf(const Object* o) {
        for (auto& c : o->components())
            if ((dynamic_cast<ui::Mask*>(c.get()) || dynamic_cast<ui::RectMask2D*>(c.get())) && c->enabled())
                return true;
        return false;
    }

    // A scroll view on the mask or on its parent, with the mask as its viewport.
    static bool ScrollsThrough(const Object* mask) {
        for (const Object* o : {mask, static_cast<const Object*>(mask->parent())}) {
            if (!o) continue;
            auto* s = o->GetComponent<ui::ScrollRect>();
            if (s && s->enabled() && (s->viewport ? s->viewport.lock() : o) == mask) return true;
        }
        return false;
    }

    static bool Visible(const Object* o) {
        for (auto& c : o->components())
            if (auto* g = dynamic_cast<ui::Graphic*>(c.get()); g && c->enabled() && g->EffectiveAlpha() > 0) {
                if (auto* t = dynamic_cast<ui::Text*>(g); t && t->text().empty()) continue;
                return true;
            }
        return false;
    }

    // An object on its way (it or a parent is tweened) is not where it rests, so
    // the screen and mask rules wait until it arrives.
    void Visit(Object* o, std::optional<Clip> clip, bool moving, Spans spans = {}) {
        if (!o->activeSelf() || o->destroying()) return;
        moving = moving || Tweened(o);
        std::optional<Rect> bounds;
        if (o->hasRect()) bounds = ui::RectUtility::ScreenBounds(o);
        bool shown = bounds && bounds->width > 0 && bounds->height > 0 && Overlaps(*bounds, kScreen) &&
                     (!clip || Overlaps(*bounds, clip->rect));
        if (shown && Visible(o)) {
            if (!moving && SticksOut(*bounds, kScreen, spans)) problems.push_back(Name(o) + " lies partly outside the screen");
            if (!moving && clip && !clip->scrolls && SticksOut(*bounds, clip->rect))
                problems.push_back(Name(o) + " lies partly outside its mask " + Name(clip->mask));
            if (auto* t = o->GetComponent<ui::Text>(); t && t->enabled() && !t->text().empty()) Fits(o, *t);
        }
        if (shown && HasTapHandler(o) && RaycastGraphic(o) && Interactable(o)) tappables_.push_back({o, clip});
        if (MaskOf(o) && bounds) {
            Clip c{*bounds, o, ScrollsThrough(o)};
            if (clip) {
                float x0 = std::max(c.rect.x, clip->rect.x), y0 = std::max(c.rect.y, clip->rect.y);
                float x1 = std::min(c.rect.x + c.rect.width, clip->rect.x + clip->rect.width);
                float y1 = std::min(c.rect.y + c.rect.height, clip->rect.y + clip->rect.height);
                c.rect = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
                c.scrolls = c.scrolls || clip->scrolls;
            }
            clip = c;
        }
        if (bounds) {
            spans.x = spans.x || bounds->width > kScreen.width + kSlack;
            spans.y = spans.y || bounds->height > kScreen.height + kSlack;
        }
        for (int i = 0; i < o->childCount(); ++i) Visit(o->GetChild(i), clip, moving, spans);
    }

    void Fits(const Object* o, const ui::Text& t) {
        Vec2 size = o->RectSize();
        Vec2 need = t.LaidOutSize();
        // The leading under the last line is not ink.
        float leading = 0.3f * static_cast<float>(t.fontSize);
        if (need.x > size.x + kSlack || need.y > size.y + leading + kSlack)
            problems.push_back(Name(o) + " text \"" + ui::RichText::Strip(t.text()) + "\" needs " +
                               std::to_string(int(need.x + 0.5f)) + "x" + std::to_string(int(need.y + 0.5f)) +
                               " at size " + std::to_string(t.fontSize) + " in " + std::to_string(int(size.x + 0.5f)) +
                               "x" + std::to_string(int(size.y + 0.5f)));
    }

    void Covered(Object* o, const std::optional<Clip>& clip) {
        Vec2 centre = ui::RectUtility::ScreenBounds(o).Center();
        if (!kScreen.Contains(centre) || (clip && !clip->rect.Contains(centre))) return;
        auto hits = ui::EventSystem::RaycastAll(centre);
        size_t own = 0;
        while (own < hits.size() && hits[own].object != o && !hits[own].object->IsChildOf(o)) ++own;
        if (own == 0 || own == hits.size()) return;  // on top, or clipped away (the mask rules see that)
        for (size_t i = 0; i < own; ++i)
            if (CoversScreen(hits[i].object)) return;  // behind the blocker of a panel above
        Object* receiver = PressReceiver(hits.front().object);
        // A tap that falls through to a container of both (a click effect on the
        // panel's root, say) is no other tappable.
        if (!receiver || o->IsChildOf(receiver)) return;
        problems.push_back(Name(o) + " is covered at its centre by " + Name(receiver));
    }
};

}  // namespace

std::vector<std::string> CheckLayout() {
    Checker c;
    c.Run();
    return c.problems;
}

}  // namespace engine
