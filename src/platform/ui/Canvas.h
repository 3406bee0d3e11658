#pragma once
// Canvases, canvas groups and rect helpers.
//
// A Canvas on an object makes its subtree a UI layer. Root canvases are drawn
// and hit-tested by sortingOrder (higher on top), then by scene order; inside a
// canvas, later in tree order is on top. A nested canvas with overrideSorting
// takes its own order; otherwise it belongs to its parent canvas.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace ui {

using engine::Object;
using engine::Vec2;

class Canvas : public engine::Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    void Read(engine::Fields& f) override;
    std::unique_ptr<engine::Component> CloneComponent() const override { return std::make_unique<Canvas>(*this); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isRootCanvas() const;
    // The order this canvas draws at (its own, or its parent canvas's).
    int effectiveSortingOrder() const;
    Canvas* rootCanvas();

    // Enabled root canvases, bottom first (lowest order first; ties in scene order).
    static std::vector<Canvas*> SortedRootCanvases();
    // Every enabled canvas, in no particular order.
    static const std::vector<Canvas*>& All();
};

// Alpha, interactivity and raycast blocking for a subtree.
class CanvasGroup : public engine::Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Read(engine::Fields& f) override;
    std::unique_ptr<engine::Component> CloneComponent() const override { return std::make_unique<CanvasGroup>(*this); }

    // Product of the enabled groups' alphas from obj up (stops after a group that ignores its parents).
    static float EffectiveAlpha(const Object* obj);
    static bool AllowsInteraction(const Object* obj);
    static bool AllowsRaycasts(const Object* obj);
};

// Screen points are in reference pixels, origin lower-left (see engine::Input).
struct RectUtility {
    // The screen point in obj's local space (relative to its pivot). Always succeeds
    // for non-degenerate transforms; false when the transform cannot be inverted.
    static bool ScreenPointToLocalPointInRectangle(const Object* rect, Vec2 screen, Vec2& local);
    static bool RectangleContainsScreenPoint(const Object* rect, Vec2 screen);
    static Vec2 WorldToScreenPoint(Vec2 world);
    // The screen rect around obj's rect (its bounding box when rotated).
    static engine::Rect ScreenBounds(const Object* obj);
};

}  // namespace ui
