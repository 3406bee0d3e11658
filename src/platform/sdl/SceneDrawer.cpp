/*
 * Turns the live scene into one flat DrawList, back to front, and gives the UI a text measurer.
 * BuildDrawList lists the sprite renderers first, so they lie beneath the UI, then sends a single
 * Walker through each canvas pass, appending to the same list. The Walker goes depth first, parent
 * before children, and hands down a clip rectangle that enabled masks narrow; each UI item is
 * stored with the clip it was reached with. Shadow and outline copies are pushed just before their
 * graphic, so list order alone decides what covers what.
 */
#include "platform/sdl/SceneDrawer.h"

#include <algorithm>

#include "platform/engine/Object.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteRenderer.h"

namespace engine::sdl {
namespace {

// Relies on the anchors being numbered row by row, three to a row, which VOf shares: value 5 gives
// column 2 and row 1, so Right and Middle.
HAlign HOf(ui::TextAnchor a) {
    int col = int(a) % 3;
    return col == 0 ? HAlign::Left : col == 1 ? HAlign::Center : HAlign::Right;
}
VAlign VOf(ui::TextAnchor a) {
    int row = int(a) / 3;
    return row == 0 ? VAlign::Top : row == 1 ? VAlign::Middle : VAlign::Bottom;
}

// No value means unclipped, so the first mask's rectangle is taken as it is. Rectangles that don't
// meet give a zero size rather than no value, which would lift the clip: x ranges 0 to 100 and 150
// to 200 give x 150, width 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

FillMethod FillOf(ui::FillMethod m) {
    switch (m) {
        case ui::FillMethod::Horizontal: return FillMethod::Horizontal;
        case ui::FillMethod::Vertical: return FillMethod::Vertical;
        default: return FillMethod::Radial360;
    }
}

void Offset(Vec2 (&c)[4], Vec2 d) {
    for (auto& p : c) p = p + d;
}

class Walker {
public:
    explicit Walker(DrawList& out) : out_(out) {}

    // The true flag lets a nested canvas with overrideSorting get past the check that makes its
    // parent's pass skip it.
    void Canvas(ui::Canvas* canvas) { Visit(canvas->object(), std::nullopt, true); }

private:
    // An object that is inactive or being destroyed hides its whole subtree. Only activeSelf is
    // tested, because the walk has already passed the parents and BuildDrawList checks the
    // ancestors of the canvas.
    void Visit(Object* o, std::optional<Rect> clip, bool isCanvasRoot) {
        if (!o || !o->activeSelf() || o->destroying()) return;
        if (!isCanvasRoot) {
            // A nested canvas with its own order is drawn in its own pass.
            if (auto* c = o->GetComponent<ui::Canvas>(); c && c->enabled() && c->overrideSorting) return;
        }
        // Masks narrow childClip only; the object's own image and text are still drawn with the
        // clip it inherited.
        std::optional<Rect> childClip = clip;
        bool drawGraphic = true;
        if (auto* m = o->GetComponent<ui::Mask>(); m && m->enabled()) {
            childClip = Intersect(clip, ui::RectUtility::ScreenBounds(o));
            drawGraphic = m->showMaskGraphic;
        }
        // Starts again from clip, not childClip; an object with both kinds of mask gets the same
        // rectangle either way, as both use its own bounds.
        if (auto* m = o->GetComponent<ui::RectMask2D>(); m && m->enabled())
            childClip = Intersect(clip, ui::RectUtility::ScreenBounds(o));
        if (drawGraphic) {
            if (auto* img = o->GetComponent<ui::Image>(); img && img->enabled()) Image(o, *img, clip);
            if (auto* txt = o->GetComponent<ui::Text>(); txt && txt->enabled()) Text(o, *txt, clip);
        }
        for (int i = 0; i < o->childCount(); ++i) Visit(o->GetChild(i), childClip, false);
    }

    void Image(Object* o, const ui::Image& img, const std::optional<Rect>& clip) {
        float alpha = img.EffectiveAlpha();
        if (alpha <= 0) return;
        DrawQuad q;
        o->WorldCorners(q.corners);
        q.sprite = img.sprite();
        if (q.sprite) q.spriteVersion = q.sprite->version;
        q.color = img.color();
        q.color.a = alpha;
        if (img.type == ui::ImageType::Filled) {
            q.fill = FillOf(img.fillMethod);
            q.fillAmount = img.fillAmount;
            q.fillOrigin = img.fillOrigin;
            q.fillClockwise = img.fillClockwise;
        }
        if (img.preserveAspect && q.sprite && q.sprite->width > 0 && q.sprite->height > 0) {
            Vec2 size = o->RectSize();
            float aspect = float(q.sprite->width) / float(q.sprite->height);
            if (size.x > 0 && size.y > 0) {
                // Shrink one axis about the rect's centre.
                float sx = 1, sy = 1;
                // The axis that is too long is scaled down. A 100x50 sprite (aspect 2) in a
                // 100x100 rect takes the else branch: sy = 100 / 2 / 100 = 0.5, so it is drawn
                // 100x50.
                if (size.x / size.y > aspect) sx = aspect * size.y / size.x;
                else sy = size.x / aspect / size.y;
                Vec2 c = (q.corners[0] + q.corners[2]) * 0.5f;
                // Half axes taken from the corners themselves, 0 to 3 along the width and 0 to 1
                // along the height, so a rotated rect keeps its rotation.
                Vec2 ax = (q.corners[3] - q.corners[0]) * (0.5f * sx), ay = (q.corners[1] - q.corners[0]) * (0.5f * sy);
                q.corners[0] = c - ax - ay;
                q.corners[1] = c - ax + ay;
                q.corners[2] = c + ax + ay;
                q.corners[3] = c + ax - ay;
            }
        }
        // Each copy starts from the finished quad, so it keeps the fill and the aspect-corrected
        // corners; only position and colour change.
        Effects(o, alpha, [&](Vec2 d, Color col) {
            DrawQuad s = q;
            Offset(s.corners, d);
            s.color = col;
            out_.push_back({s, clip});
        });
        out_.push_back({q, clip});
    }

    void Text(Object* o, const ui::Text& t, const std::optional<Rect>& clip) {
        float alpha = t.EffectiveAlpha();
        if (alpha <= 0 || t.text().empty()) return;
        DrawText d;
        Rect lr = o->LocalRect();
        // Layout coordinates start at the rect's top-left with y down, while local space has y up.
        // Layout point (10, 20) becomes local (lr.x + 10, lr.y + height - 20) before the object's
        // matrix applies.
        d.toWorld = o->WorldMatrix() * Mat2D{1, 0, 0, -1, lr.x, lr.y + lr.height};
        d.style.text = t.text();
        d.style.fontSize = t.fontSize;
        d.style.color = t.color();
        // Opacity travels in d.alpha instead, so a fade does not alter the style, which is the key
        // of FrameRenderer's text cache.
        d.style.color.a = 1;
        d.style.hAlign = HOf(t.alignment);
        d.style.vAlign = VOf(t.alignment);
        d.style.wrap = t.wrap;
        d.style.richText = t.richText;
        d.style.lineSpacing = t.lineSpacing;
        d.style.width = lr.width;
        d.style.height = lr.height;
        d.alpha = alpha;
        Effects(o, alpha, [&](Vec2 off, Color col) {
            DrawText s = d;
            // Multiplied on the left, the offset applies after the object's matrix: it is in world
            // units and does not turn or scale with the object, matching Image.
            s.toWorld = Mat2D{1, 0, 0, 1, off.x, off.y} * d.toWorld;
            s.style.text = ui::RichText::Strip(t.text());
            s.style.color = col;
            s.style.color.a = 1;
            s.alpha = col.a;
            out_.push_back({s, clip});
        });
        out_.push_back({d, clip});
    }

    // Shadow and outline copies of a graphic, drawn under it.
    template <class F>
    void Effects(Object* o, float alpha, F&& emit) {
        for (auto* s : o->GetComponents<ui::Shadow>()) {
            if (!s->enabled()) continue;
            Color col = s->effectColor;
            // The effect fades with its graphic: an effect alpha of 0.5 on a graphic at 0.5 gives
            // 0.25.
            col.a *= alpha;
            if (col.a <= 0) continue;
            Vec2 d = s->effectDistance;
            // Outlines arrive in the same component list as shadows, so the type is tested here.
            // An outline emits four copies, one for each sign combination of the distance; a plain
            // shadow emits one.
            if (dynamic_cast<ui::Outline*>(s)) {
                for (Vec2 k : {Vec2{d.x, d.y}, Vec2{-d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, -d.y}}) emit(k, col);
            } else {
                emit(d, col);
            }
        }
    }

    DrawList& out_;
};

void Sprite(ui::SpriteRenderer* r, DrawList& out) {
    if (!r->sprite() || r->color.a <= 0) return;
    Vec2 size = r->size();
    Mat2D m = r->object()->WorldMatrix();
    DrawQuad q;
    // Same corner order as the UI quads: from the lower left up, across and down, in a local space
    // centred on the object.
    q.corners[0] = m.Apply({-size.x / 2, -size.y / 2});
    q.corners[1] = m.Apply({-size.x / 2, size.y / 2});
    q.corners[2] = m.Apply({size.x / 2, size.y / 2});
    q.corners[3] = m.Apply({size.x / 2, -size.y / 2});
    q.sprite = r->sprite();
    q.spriteVersion = q.sprite->version;
    q.color = r->color;
    q.flipX = r->flipX;
    q.flipY = r->flipY;
    out.push_back({q, std::nullopt});
}

}  // namespace

DrawList BuildDrawList() {
    DrawList out;
    for (auto* r : ui::SpriteRenderer::SortedForDrawing()) Sprite(r, out);

    // Root canvases in their order, and nested canvases that sort themselves.
    std::vector<ui::Canvas*> passes = ui::Canvas::SortedRootCanvases();
    size_t roots = passes.size();
    for (auto* c : ui::Canvas::All())
        if (c->overrideSorting && !c->isRootCanvas() && c->isActiveAndEnabled()) passes.push_back(c);
    // The roots come already sorted, so sorting is needed only once nested canvases were appended.
    // The stable sort keeps the roots' order on ties and puts a root before a nested canvas of
    // equal order.
    if (passes.size() > roots) {
        std::stable_sort(passes.begin(), passes.end(), [](ui::Canvas* a, ui::Canvas* b) {
            return a->effectiveSortingOrder() < b->effectiveSortingOrder();
        });
    }
    Walker w(out);
    for (auto* c : passes) {
        if (!c->object()->activeInHierarchy()) continue;
        w.Canvas(c);
    }
    return out;
}

void InstallTextMeasurer() {
    ui::Text::SetMeasurer([](const ui::Text& t, float maxWidth) {
        TextStyle s;
        s.text = t.text();
        s.fontSize = t.fontSize;
        s.richText = t.richText;
        s.lineSpacing = t.lineSpacing;
        s.wrap = maxWidth > 0;
        // Without a positive maxWidth the text is not wrapped, and the huge width stands for no
        // limit.
        s.width = maxWidth > 0 ? maxWidth : 1e9f;
        // Without a usable font the size is estimated, so layout still gets a result.
        if (!Fonts::Get().ok()) return ui::Text::EstimateSize(t, maxWidth);
        auto l = LayoutText(s, Fonts::Get().metrics(t.fontSize));
        return Vec2{l.width, l.height};
    });
}

}  // namespace engine::sdl
