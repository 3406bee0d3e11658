#pragma once
// What one frame draws, back to front, in world coordinates (reference pixels,
// origin at the screen centre, y up). The scene walker fills it; the renderer
// draws it on a window or an offscreen surface alike.
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"
#include "platform/sdl/TextLayout.h"

namespace engine::sdl {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

struct DrawQuad {
    Vec2 corners[4];  // lower-left, upper-left, upper-right, lower-right
    std::shared_ptr<Sprite> sprite;  // none: a plain colour
    uint64_t spriteVersion = 0;      // of the sprite's pixels when listed
    Color color;                     // alpha already multiplied by group alphas
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool flipX = false, flipY = false;
    bool operator==(const DrawQuad&) const = default;
};

struct DrawText {
    // Maps the rect's local space (top-left origin, y down, reference pixels) to world.
    Mat2D toWorld;
    TextStyle style;  // style.color.a is ignored; alpha below
    float alpha = 1;
    bool operator==(const DrawText&) const = default;
};

struct DrawItem {
    std::variant<DrawQuad, DrawText> what;
    // Screen-space clip (reference pixels, origin lower-left), from masks.
    std::optional<Rect> clip;
    bool operator==(const DrawItem&) const = default;
};

using DrawList = std::vector<DrawItem>;

}  // namespace engine::sdl
