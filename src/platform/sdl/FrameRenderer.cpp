/*
 * Draws a back-to-front list, whole through Draw or only where it differs from the previous list
 * through DrawChanges; both end in DrawItems. Each item becomes a cached picture plus a
 * parallelogram, and apart from partial radial fills CopyTo picks the route: direct pixel writes
 * into a software target, an SDL copy or SDL geometry. SDL queues its work while direct writes
 * land at once, so Direct flushes the queue first and each SDL route ends with ViaSdl. Cache
 * entries note the frame of their last use, from which Evict decides what to free.
 */
#include "platform/sdl/FrameRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/engine/App.h"
#include "platform/engine/Log.h"
#include "platform/sdl/FontFinder.h"

namespace engine::sdl {
namespace {

// Clamps before scaling, so out-of-range colours saturate instead of wrapping; 0.5 gives 127.5,
// which rounds to 128.
Uint8 Byte(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
SDL_Color ToSdl(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Folds one more value into h; the result depends on the order of the calls.
template <class T>
void HashMix(size_t& h, const T& v) {
    h ^= std::hash<T>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}

}  // namespace

// ---------------------------------------------------------------- fonts

Fonts& Fonts::Get() {
    static Fonts f;
    return f;
}

// Looks for the font file once, on first use. tried_ is set before the attempt, so a failure is
// remembered and later calls return false without searching or warning again.
bool Fonts::ok() {
    if (!tried_) {
        tried_ = true;
        if (!TTF_WasInit() && TTF_Init() != 0) {
            Log::Warning(std::string("font: cannot start SDL_ttf: ") + TTF_GetError());
            return false;
        }
        file_ = FindFont(App::settings().font);
    }
    return !file_.empty();
}

// One open font per pixel size, clamped to 1..400. A failed open is stored as null too, so a size
// is tried and warned about only once until Close; callers must expect null.
TTF_Font* Fonts::font(int px) {
    px = std::clamp(px, 1, 400);
    if (auto it = fonts_.find(px); it != fonts_.end()) return it->second;
    TTF_Font* f = ok() ? TTF_OpenFont(file_.c_str(), px) : nullptr;
    if (!f && ok()) Log::Warning("font: cannot open " + file_ + ": " + TTF_GetError());
    fonts_[px] = f;
    return f;
}

// Works without a font as well: size 20 then gets a line height of 24 and 10 per character, so
// layout still has usable numbers.
FontMetrics Fonts::metrics(int px) {
    px = std::clamp(px, 1, 400);
    FontMetrics m;
    TTF_Font* f = font(px);
    m.lineHeight = f ? float(TTF_FontLineSkip(f)) : float(px) * 1.2f;
    // Captures this and the raw font pointer, so the returned metrics must not be used after
    // Close.
    m.advance = [this, f, px](char32_t c) -> float {
        if (c == '\t') c = ' ';
        // Size in the high half, character in the low half: one map serves all sizes without
        // mixing their advances.
        uint64_t key = (uint64_t(px) << 32) | c;
        if (auto it = advances_.find(key); it != advances_.end()) return it->second;
        int minx, maxx, miny, maxy, adv = 0;
        float a = float(px) / 2;
        if (f && TTF_GlyphMetrics32(f, Uint32(c), &minx, &maxx, &miny, &maxy, &adv) == 0) a = float(adv);
        advances_[key] = a;
        return a;
    };
    return m;
}

// Paints the laid-out runs into one transparent surface that the caller owns, or returns null when
// there is no font or the layout is empty. The two extra columns leave a one-pixel margin left and
// right; DrawTextItem subtracts the left one again.
SDL_Surface* Fonts::Render(const TextLayout& layout, int px) {
    TTF_Font* f = font(px);
    if (!f || layout.width <= 0 || layout.height <= 0) return nullptr;
    int w = int(std::ceil(layout.width)) + 2, h = int(std::ceil(layout.height));
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return nullptr;
    SDL_FillRect(block, nullptr, 0);
    for (auto& line : layout.lines) {
        for (auto& run : line.runs) {
            std::string utf8 = EncodeUtf8(run.text);
            if (utf8.empty()) continue;
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), ToSdl(run.color));
            if (!s) continue;  // nothing drawable in the run
            // Copies colour and alpha as they are; blending onto the transparent block would
            // darken the half-covered edge pixels.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_Rect dst{int(std::lround(line.x - layout.left + run.x)) + 1, int(std::lround(line.y - layout.top)), s->w, s->h};
            SDL_BlitSurface(s, nullptr, block, &dst);
            SDL_FreeSurface(s);
        }
    }
    return block;
}

// Font handles are closed, but file_ and tried_ stay, so a later request opens the same file
// without a new search.
void Fonts::Close() {
    for (auto& [px, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
    advances_.clear();
}

// Alpha is left out because Layout and DrawTextItem set it to 1 in their keys, so it could not
// tell two of them apart.
size_t TextStyleHash::operator()(const TextStyle& s) const {
    size_t h = std::hash<std::string>()(s.text);
    HashMix(h, s.fontSize);
    HashMix(h, s.color.r);
    HashMix(h, s.color.g);
    HashMix(h, s.color.b);
    HashMix(h, int(s.hAlign) * 8 + int(s.vAlign) * 2 + int(s.wrap) + int(s.richText) * 64);
    HashMix(h, s.lineSpacing);
    HashMix(h, s.width);
    HashMix(h, s.height);
    return h;
}

// ---------------------------------------------------------------- renderer

FrameRenderer::FrameRenderer(SDL_Renderer* r, SDL_Surface* target) : r_(r), ownTarget_(target) {
    SDL_RendererInfo info;
    // Decides how pictures are kept: software renderers can hold on to surfaces for direct
    // drawing, others get textures.
    if (SDL_GetRendererInfo(r, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Textures belong to r_, so this object has to go before the renderer does. Neither r_ nor the
// target surface is freed here.
FrameRenderer::~FrameRenderer() {
    for (auto& [k, s] : sprites_) Free(s);
    for (auto& [k, t] : texts_) Free(t.pic);
}

// Resets the picture after freeing it, so freeing it a second time does nothing.
void FrameRenderer::Free(Pic& pic) {
    if (pic.tex) SDL_DestroyTexture(pic.tex);
    if (pic.surface) SDL_FreeSurface(pic.surface);
    pic = Pic{};
}

void FrameRenderer::Free(SpriteTex& e) {
    Free(e.pic);
    for (auto& [size, sc] : e.scaled) Free(sc.pic);
    e.scaled.clear();
}

// Takes ownership of the surface. On a software renderer whose compositor can read it, the surface
// is kept and a texture is made only if SDL has to draw it; otherwise it is uploaded now and
// freed.
FrameRenderer::Pic FrameRenderer::MakePic(SDL_Surface* surface, bool opaque) {
    Pic pic;
    if (!surface) return pic;
    pic.w = surface->w;
    pic.h = surface->h;
    pic.opaque = opaque;
    pic.surface = surface;
    if (software_ && compositor::CanReadFrom(surface)) return pic;
    TextureOf(pic);
    SDL_FreeSurface(surface);
    pic.surface = nullptr;
    return pic;
}

// Makes the texture on first demand and keeps it. Returns null when there is no surface to make it
// from or SDL fails, so callers check.
SDL_Texture* FrameRenderer::TextureOf(Pic& pic) {
    if (!pic.tex && pic.surface) {
        pic.tex = SDL_CreateTextureFromSurface(r_, pic.surface);
        if (pic.tex) SDL_SetTextureBlendMode(pic.tex, SDL_BLENDMODE_BLEND);
    }
    return pic.tex;
}

// Two results matter here: true with a null tex means plain colour, false means a picture without
// a texture, which the caller must skip. The modulation is reset because CopyTo may have left a
// tint on the same texture.
bool FrameRenderer::ForGeometry(Pic* pic, SDL_BlendMode mode, SDL_Texture*& tex) {
    tex = nullptr;
    if (!pic || !*pic) return true;
    if (!(tex = TextureOf(*pic))) return false;
    // Geometry carries the tint in its vertex colours.
    SDL_SetTextureBlendMode(tex, mode);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return true;
}

// Returns the loaded picture for a sprite, reloading it when the sprite's version has moved on.
// Raw pixels win over the file if the buffer holds at least width * height * 4 bytes, 8192 for
// 64x32. On failure it returns null and leaves no picture, so the next call tries again.
FrameRenderer::SpriteTex* FrameRenderer::SpriteEntry(const std::shared_ptr<Sprite>& s) {
    auto& e = sprites_[s.get()];
    // The map key is a bare address, so the weak pointer has to confirm that it is still the same
    // sprite.
    if (e.sprite.lock() != s) {  // a new sprite at a reused address
        Free(e);
        e = SpriteTex{};
        e.sprite = s;
        e.version = ~uint64_t(0);
    }
    e.lastUsed = frame_;
    if (e.pic && e.version == s->version) return &e;
    Free(e);
    e.version = s->version;
    SDL_Surface* surf = nullptr;
    if (s->pixels && s->width > 0 && s->height > 0 &&
        s->pixels->size() >= size_t(s->width) * size_t(s->height) * 4) {
        // The view only borrows the sprite's pixels; the conversion below makes the copy that the
        // cache keeps.
        SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(s->pixels->data(), s->width, s->height, 32,
                                                               s->width * 4, SDL_PIXELFORMAT_RGBA32);
        if (view) {
            surf = SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(view);
        }
    } else if (!s->file.empty()) {
        if (SDL_Surface* img = IMG_Load(s->file.c_str())) {
            surf = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(img);
        } else {
            Log::Warning("sprite: cannot read " + s->file + ": " + IMG_GetError());
        }
    }
    if (!surf) return nullptr;
    // One pixel with alpha below 255 ends the scan. Fully opaque pictures can later be copied
    // without blending.
    bool opaque = true;
    for (int y = 0; y < surf->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surf->pixels) + y * surf->pitch);
        for (int x = 0; x < surf->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    // Software renderers keep the decoded picture: the scaled copies are made from it.
    e.pic = MakePic(surf, opaque);
    return e.pic ? &e : nullptr;
}

// Returns a copy of the sprite already scaled and tinted, made once per size and tint. Null tells
// CopyTo to draw from the original instead: no surface was kept, the size is out of range, the
// cache is full or the scaling failed.
FrameRenderer::Pic* FrameRenderer::ScaledPic(SpriteTex& e, int w, int h, SDL_Color tint) {
    SDL_Surface* from = e.pic.surface;
    if (!from || w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
    uint32_t packed = (uint32_t(tint.r) << 24) | (uint32_t(tint.g) << 16) | (uint32_t(tint.b) << 8) | tint.a;
    auto key = std::make_tuple(w, h, packed);
    if (auto it = e.scaled.find(key); it != e.scaled.end()) {
        it->second.lastUsed = frame_;
        return it->second.pic ? &it->second.pic : nullptr;
    }
    // A picture whose size or tint keeps changing (a tween) is scaled and tinted
    // while drawn instead, once its copies hold a few screens' worth.
    size_t bytes = size_t(w) * size_t(h) * 4;
    // The sum includes the copy about to be made. The limit is 14,745,600 bytes, so four copies of
    // 1280x720 at 3,686,400 bytes each still fit and a fifth is refused.
    for (auto& [k, sc] : e.scaled) bytes += size_t(sc.pic.w) * size_t(sc.pic.h) * 4;
    if (e.scaled.size() >= 16 || bytes > size_t(4) * 1280 * 720 * 4) return nullptr;
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dst) return nullptr;
    bool ok = (w == from->w && h == from->h) ? SDL_BlitSurface(from, nullptr, dst, nullptr) == 0
                                              : SDL_SoftStretchLinear(from, nullptr, dst, nullptr) == 0;
    if (ok && packed != 0xFFFFFFFFu) {
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch);
            for (int x = 0; x < w; ++x) {
                Uint32 p = row[x];
                // Adding 127 rounds to the nearest value: 200 tinted by 128 is (25600 + 127) / 255
                // = 100, and a factor of 255 leaves a channel unchanged.
                Uint32 a = ((p >> 24) * tint.a + 127) / 255, r = (((p >> 16) & 0xFF) * tint.r + 127) / 255;
                Uint32 g = (((p >> 8) & 0xFF) * tint.g + 127) / 255, b = ((p & 0xFF) * tint.b + 127) / 255;
                row[x] = (a << 24) | (r << 16) | (g << 8) | b;
            }
        }
    }
    Pic pic;
    if (ok) {
        pic = MakePic(dst, e.pic.opaque && tint.a == 255);
    } else {
        SDL_FreeSurface(dst);
    }
    // A failed copy is stored as an empty picture, so the same size and tint is not attempted
    // again while the entry lives.
    auto& slot = e.scaled[key];
    slot = {pic, frame_};
    return slot.pic ? &slot.pic : nullptr;
}

// Lays the text out on first sight and marks it used. The picture is not made here, so measuring
// in Bounds costs no rendering.
FrameRenderer::TextTex& FrameRenderer::Text(const TextStyle& style) {
    auto it = texts_.find(style);
    if (it == texts_.end()) {
        TextTex t;
        t.layout = LayoutText(style, Fonts::Get().metrics(style.fontSize));
        it = texts_.emplace(style, std::move(t)).first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

// Alpha is forced to 1 so that this lookup and DrawTextItem share one entry while a text fades.
const TextLayout& FrameRenderer::Layout(const TextStyle& style) {
    TextStyle key = style;
    key.color.a = 1;
    return Text(key).layout;
}

void FrameRenderer::Draw(const DrawList& items) { DrawItems(items, nullptr); }

namespace {
// An empty rectangle adds nothing, which lets DrawChanges start from a zero-sized one.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}
// Turns a clip with a lower-left origin into SDL's top-left one: y 100 with height 200 starts at
// row 720 - 300 = 420.
SDL_Rect ClipToScreen(const Rect& c) {
    return {int(std::floor(c.x)), int(std::floor(720.f - (c.y + c.height))), int(std::ceil(c.width)),
            int(std::ceil(c.height))};
}
}  // namespace

// Screen rectangle that an item may touch, cut by its clip, or an empty one when it is clipped
// away. It must not be too small, since DrawItems skips items by it and DrawChanges repaints no
// more than it reports.
SDL_Rect FrameRenderer::Bounds(const DrawItem& item) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    auto add = [&](SDL_FPoint p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    };
    if (auto* q = std::get_if<DrawQuad>(&item.what)) {
        for (const Vec2& c : q->corners) add(ToScreen(c));
    } else {
        const auto& t = std::get<DrawText>(item.what);
        const TextLayout& L = Layout(t.style);
        // The laid-out text may spill out of its rect; the texture has a pixel of margin.
        float lx0 = std::min(0.f, L.left - 2), ly0 = std::min(0.f, L.top - 1);
        float lx1 = std::max(t.style.width, L.left + L.width + 3), ly1 = std::max(t.style.height, L.top + L.height + 1);
        for (Vec2 c : {Vec2{lx0, ly0}, Vec2{lx1, ly0}, Vec2{lx0, ly1}, Vec2{lx1, ly1}}) add(ToScreen(t.toWorld.Apply(c)));
    }
    if (x1 < x0) return {0, 0, 0, 0};
    // Leaves room for rounding on both sides: 10.4 to 20.6 becomes start 9 and width 11 + 3 = 14,
    // so it ends at 23.
    SDL_Rect r{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, int(std::ceil(x1 - x0)) + 3, int(std::ceil(y1 - y0)) + 3};
    if (item.clip) {
        SDL_Rect c = ClipToScreen(*item.clip), out;
        if (!SDL_IntersectRect(&r, &c, &out)) return {0, 0, 0, 0};
        r = out;
    }
    return r;
}

// Expects the target to still hold what before drew. Returns false without drawing when no
// difference falls on the screen.
bool FrameRenderer::DrawChanges(const DrawList& items, const DrawList& before) {
    SDL_Rect damage{0, 0, 0, 0};
    // Items are compared by position in the list, so an insertion near the front marks all shifted
    // items that differ. A changed item contributes its old bounds, to erase it, and its new ones,
    // to paint it.
    size_t common = std::min(items.size(), before.size());
    for (size_t i = 0; i < common; ++i)
        if (!(items[i] == before[i])) damage = Union(damage, Union(Bounds(items[i]), Bounds(before[i])));
    for (size_t i = common; i < items.size(); ++i) damage = Union(damage, Bounds(items[i]));
    for (size_t i = common; i < before.size(); ++i) damage = Union(damage, Bounds(before[i]));
    SDL_Rect screen{0, 0, 1280, 720}, area;
    if (!SDL_IntersectRect(&damage, &screen, &area)) return false;
    // A mostly changed screen is cheaper drawn whole than tested item by item.
    DrawItems(items, area.w * area.h * 2 > 1280 * 720 ? nullptr : &area);
    return true;
}

// Returns the surface to write into directly, or null if SDL has to draw. Direct writes use
// unscaled screen coordinates, so size, scale and viewport must all match 1280x720 exactly.
SDL_Surface* FrameRenderer::DirectSurface() {
    if (!software_ || !directAllowed_) return nullptr;
    SDL_Surface* s = ownTarget_;
    if (!s)
        if (SDL_Window* w = SDL_RenderGetWindow(r_)) s = SDL_GetWindowSurface(w);
    if (!s || s->w != 1280 || s->h != 720) return nullptr;
    // A window of another size scales every copy: SDL draws those.
    float sx = 0, sy = 0;
    SDL_RenderGetScale(r_, &sx, &sy);
    SDL_Rect vp;
    SDL_RenderGetViewport(r_, &vp);
    if (sx != 1.f || sy != 1.f || vp.x != 0 || vp.y != 0 || vp.w != 1280 || vp.h != 720) return nullptr;
    return compositor::CanDrawInto(s) ? s : nullptr;
}

// Ask this immediately before writing pixels. Queued SDL work is flushed first; otherwise older
// items would land on top of newer ones.
bool FrameRenderer::Direct() {
    if (!directSurface_) return false;
    if (sdlPending_) {
        SDL_RenderFlush(r_);
        sdlPending_ = false;
    }
    return true;
}

// Keeps SDL's clip and the compositor's target in step, because neighbouring items may take
// different routes. Null means no clip.
void FrameRenderer::SetClip(const SDL_Rect* clip) {
    SDL_RenderSetClipRect(r_, clip);
    if (directSurface_) compositor::MakeTarget(directSurface_, clip, target_);
}

void FrameRenderer::DrawDirect(Pic& pic, SDL_Rect part, int x, int y, bool blend, uint8_t alpha) {
    compositor::Draw(target_, pic.surface, pic.spans, part, x, y, blend ? compositor::Mode::Blend : compositor::Mode::Copy,
                     alpha);
}

void FrameRenderer::DrawItems(const DrawList& items, const SDL_Rect* area) {
    // The counter moves before any item is drawn, so everything used below is stamped with this
    // frame.
    ++frame_;
    // Looked up anew for each frame, since SDL replaces the window surface when the window is
    // resized. It must precede SetClip, which builds target_ from it.
    directSurface_ = DirectSurface();
    target_ = {};
    bool direct = directSurface_ != nullptr;
    if (software_ && !ownTarget_ && direct != directLogged_) {
        directLogged_ = direct;
        Log::Info(direct ? "desktop: drawing straight into the window's pixels"
                          : "desktop: the window is not 1280x720; SDL scales the drawing");
    }
    sdlPending_ = true;  // whatever was queued before this frame
    SetClip(area);
    if (Direct()) {
        compositor::Fill(target_, target_.clip, SDL_MapRGBA(directSurface_->format, 0, 0, 0, 255));
    } else {
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        // SDL_RenderClear ignores the clip rectangle, so a partial redraw fills its area instead
        // and leaves the rest of the picture alone.
        if (area) {
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(r_, area);
        } else {
            SDL_RenderClear(r_);
        }
        ViaSdl();
    }
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    bool clipped = false;
    for (auto& item : items) {
        if (area) {
            SDL_Rect b = Bounds(item), hit;
            if (!SDL_IntersectRect(&b, area, &hit)) continue;
        }
        if (item.clip) {
            SDL_Rect rc = ClipToScreen(*item.clip);
            if (area) {
                SDL_Rect both;
                if (!SDL_IntersectRect(&rc, area, &both)) continue;
                rc = both;
            }
            SetClip(&rc);
            clipped = true;
        } else if (clipped) {
            // Goes back to the redraw area, not to no clip, or a partial redraw would paint
            // outside it.
            SetClip(area);
            clipped = false;
        }
        if (auto* q = std::get_if<DrawQuad>(&item.what))
            DrawQuadItem(*q);
        else
            DrawTextItem(std::get<DrawText>(item.what));
    }
    SDL_RenderSetClipRect(r_, nullptr);
    // Dropped until the next frame, so no later call can write into a surface that has since been
    // replaced.
    directSurface_ = nullptr;
    if (frame_ % 60 == 0) Evict();
}

// Draws the picture's src part onto the screen parallelogram with top-left a,
// top-right b and bottom-left c. Rectangles (the usual case) go through the
// renderer's copy, which samples texels exactly; anything skewed through geometry.
// Plain fills and unscaled, untinted copies go straight into a software target,
// with the same rounding as SDL's copy (coordinates truncated toward zero).
void FrameRenderer::CopyTo(Pic& pic, SpriteTex* sprite, SDL_Color col, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c,
                           float su0, float sv0, float su1, float sv1, bool flipU, bool flipV) {
    SDL_Renderer* r = r_;
    float ex = b.x - a.x, ey = b.y - a.y, fx = c.x - a.x, fy = c.y - a.y;
    float w = std::sqrt(ex * ex + ey * ey), h = std::sqrt(fx * fx + fy * fy);
    // Also guards the division by w * h below.
    if (w < 1e-4f || h < 1e-4f) return;
    // Near zero when the edges are at right angles; the limit of 0.001 allows about 0.06 degrees
    // of skew.
    float cosine = (ex * fx + ey * fy) / (w * h);
    bool hasPic = bool(pic);
    bool opaque = sprite && pic.opaque && col.a == 255;
    SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (std::fabs(cosine) < 1e-3f) {
        // Positive for an unmirrored rectangle, as screen y runs down. Mirrored left to right,
        // 100x50 has ex = -100 and fy = 50, so cross is -5000: the angle of 180 degrees plus a
        // vertical flip gives that mirror image.
        float cross = ex * fy - ey * fx;
        if (cross < 0) flipV = !flipV;  // mirrored: draw flipped
        double angle = std::atan2(ey, ex) * 180.0 / 3.14159265358979;
        // The unrotated rectangle around the same centre, because SDL rotates about the centre.
        // With a at (200, 100), a top edge of (0, 100) and a left edge of (-50, 0), the centre is
        // (175, 150) and dst is 100x50 at (125, 125).
        SDL_FRect dst{a.x + (ex + fx) / 2 - w / 2, a.y + (ey + fy) / 2 - h / 2, w, h};
        if (!hasPic && std::fabs(angle) < 1e-3) {
            if (Direct()) {
                // A bar 0.4 pixels high truncates to 0 and is raised to 1, so it does not vanish.
                SDL_Rect rect{int(dst.x), int(dst.y), std::max(int(dst.w), 1), std::max(int(dst.h), 1)};
                if (col.a == 255)
                    compositor::Fill(target_, rect, SDL_MapRGBA(directSurface_->format, col.r, col.g, col.b, 255));
                else
                    compositor::BlendFill(target_, rect, col.r, col.g, col.b, col.a);
                return;
            }
            SDL_SetRenderDrawColor(r, col.r, col.g, col.b, col.a);
            // Opaque fills are plain writes, much cheaper than blending on software.
            if (col.a == 255) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_RenderFillRectF(r, &dst);
            // The rest of the frame relies on blending being on.
            if (col.a == 255) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            ViaSdl();
            return;
        }
        // A rotated fill without a picture skips this block and is drawn as geometry below.
        if (hasPic) {
            // Whole texels, at least one each way: half of a 64-texel picture gives columns 0 to
            // 32, and a tiny fill still samples something.
            int x0 = int(std::lround(su0)), y0 = int(std::lround(sv0));
            SDL_Rect src{x0, y0, std::max(1, int(std::lround(su1)) - x0), std::max(1, int(std::lround(sv1)) - y0)};
            int flip = (flipU ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
            bool straight = flip == 0 && std::fabs(angle) < 1e-3;
            int tw = pic.w, th = pic.h;
            // The plain copy is much faster than the rotating one on the software renderer.
            if (straight && src.x == 0 && src.y == 0 && src.w == tw && src.h == th && sprite) {
                int w = int(std::lround(dst.w)), h = int(std::lround(dst.h));
                // An unscaled, untinted picture needs no second copy; the original serves.
                bool plain = w == tw && h == th && col.r == 255 && col.g == 255 && col.b == 255 && col.a == 255;
                if (Pic* scaled = plain ? nullptr : ScaledPic(*sprite, w, h, col)) {
                    SDL_Rect at{int(std::lround(dst.x)), int(std::lround(dst.y)), w, h};
                    // Direct comes last in the test, so the flush happens only when a direct write
                    // follows. The copy already contains tint and alpha, hence the 255.
                    if (scaled->surface && Direct()) {
                        DrawDirect(*scaled, {0, 0, w, h}, at.x, at.y, !scaled->opaque, 255);
                        return;
                    }
                    if (SDL_Texture* t = TextureOf(*scaled)) {
                        SDL_SetTextureBlendMode(t, scaled->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                        SDL_RenderCopy(r, t, nullptr, &at);
                        ViaSdl();
                    }
                    return;
                }
            }
            if (straight && pic.surface && col.r == 255 && col.g == 255 && col.b == 255) {
                // What SDL's copy would do with this rectangle: the part inside the
                // picture, at the truncated spot, drawn unscaled when sizes agree.
                SDL_Rect whole{0, 0, tw, th}, part;
                if (!SDL_IntersectRect(&src, &whole, &part)) return;
                // Only equal sizes qualify, as the direct draw does not scale. Alpha is passed
                // along, while a coloured tint has been ruled out above.
                if (part.w == int(dst.w) && part.h == int(dst.h) && Direct()) {
                    DrawDirect(pic, part, int(dst.x), int(dst.y), !opaque, col.a);
                    return;
                }
            }
            SDL_Texture* tex = TextureOf(pic);
            if (!tex) return;
            SDL_SetTextureBlendMode(tex, mode);
            SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(tex, col.a);
            if (straight)
                SDL_RenderCopyF(r, tex, &src, &dst);
            else
                SDL_RenderCopyExF(r, tex, &src, &dst, angle, nullptr, SDL_RendererFlip(flip));
            ViaSdl();
            return;
        }
    }
    SDL_Texture* tex = nullptr;
    if (!ForGeometry(hasPic ? &pic : nullptr, mode, tex)) return;
    int tw = hasPic ? pic.w : 1, th = hasPic ? pic.h : 1;
    // Geometry takes texture coordinates from 0 to 1 instead of texels, and flips are made by
    // swapping them.
    float u0 = su0 / float(tw), u1 = su1 / float(tw), v0 = sv0 / float(th), v1 = sv1 / float(th);
    if (flipU) std::swap(u0, u1);
    if (flipV) std::swap(v0, v1);
    // The fourth corner follows from the other three, since the shape is a parallelogram.
    SDL_FPoint d{b.x + fx, b.y + fy};
    SDL_Vertex v[4] = {{a, col, {u0, v0}}, {b, col, {u1, v0}}, {d, col, {u1, v1}}, {c, col, {u0, v1}}};
    static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, tex, v, 4, kIdx, 6);
    ViaSdl();
}

void FrameRenderer::DrawQuadItem(const DrawQuad& q) {
    if (q.color.a <= 0) return;
    SpriteTex* entry = q.sprite ? SpriteEntry(q.sprite) : nullptr;
    if (q.sprite && !entry) return;  // an unreadable picture draws nothing
    Pic none;
    Pic& pic = entry ? entry->pic : none;
    SDL_Color col = ToSdl(q.color);
    // Three corners are enough; the upper-right one is never read, so the quad is treated as a
    // parallelogram.
    const Vec2 ll = q.corners[0], ul = q.corners[1], lr = q.corners[3];
    // (u, v): 0..1 across the quad, v up.
    auto at = [&](float u, float v) { return ToScreen(ll + (lr - ll) * u + (ul - ll) * v); };
    float f = std::clamp(q.fillAmount, 0.f, 1.f);
    if (q.fill != FillMethod::None && f <= 0) return;
    if (q.fill == FillMethod::Radial360 && f < 1) {
        // A fan from the centre over the part of the boundary the amount covers.
        auto vert = [&](float u, float v) {
            float tu = q.flipX ? 1 - u : u, tv = q.flipY ? v : 1 - v;
            return SDL_Vertex{at(u, v), col, {tu, tv}};
        };
        // Degrees run counter-clockwise from the right with v up, indexed by fillOrigin.
        // Out-of-range origins are clamped into the table.
        static const float kStartDeg[4] = {-90, 0, 90, 180};
        float start = kStartDeg[std::clamp(q.fillOrigin, 0, 3)];
        // Origin 2, clockwise, amount 0.25 starts at 90 and sweeps -90, which covers the top-right
        // quarter.
        float sweep = (q.fillClockwise ? -360.f : 360.f) * f;
        std::vector<float> angles{start, start + sweep};
        for (int k = -8; k <= 8; ++k) {
            float a = 45.f + 90.f * float(k);
            // The product is negative only for a corner strictly between start and end. From 90 to
            // 0, corner 45 gives -45 * 45 and is added, while 135 gives 45 * 135 and is not.
            // Without these points the fan would cut across the quad's corners.
            if ((a - start) * (a - (start + sweep)) < 0) angles.push_back(a);
        }
        // Sorting lets neighbouring angles form the triangles whichever way the sweep goes.
        std::sort(angles.begin(), angles.end());
        std::vector<SDL_Vertex> v;
        SDL_Vertex centre = vert(0.5f, 0.5f);
        auto edge = [&](float deg) {
            float r = deg * 3.14159265f / 180.f, dx = std::cos(r), dy = std::sin(r);
            // Stretches the ray to the unit square's border: at 0 degrees t is 0.5 and reaches (1,
            // 0.5), at 45 degrees it is about 0.707 and reaches the corner (1, 1).
            float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
            return vert(0.5f + dx * t, 0.5f + dy * t);
        };
        for (size_t i = 0; i + 1 < angles.size(); ++i) {
            v.push_back(centre);
            v.push_back(edge(angles[i]));
            v.push_back(edge(angles[i + 1]));
        }
        SDL_Texture* tex = nullptr;
        if (!ForGeometry(entry ? &pic : nullptr, SDL_BLENDMODE_BLEND, tex)) return;
        if (!tex) SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(r_, tex, v.data(), int(v.size()), nullptr, 0);
        ViaSdl();
        return;
    }
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    // Cuts the end opposite the origin: amount 0.25 keeps u from 0 to 0.25 from the left, or 0.75
    // to 1 from the right.
    if (q.fill == FillMethod::Horizontal) (q.fillOrigin == 1 ? u0 : u1) = q.fillOrigin == 1 ? 1 - f : f;
    if (q.fill == FillMethod::Vertical) (q.fillOrigin == 1 ? v0 : v1) = q.fillOrigin == 1 ? 1 - f : f;
    int tw = entry ? pic.w : 1, th = entry ? pic.h : 1;
    // Texture columns follow u (mirrored by flipX); rows run top down, so v flips.
    float tu0 = q.flipX ? 1 - u1 : u0, tu1 = q.flipX ? 1 - u0 : u1;
    // The bottom quarter, v from 0 to 0.25, reads rows 0.75 to 1, which is 48 to 64 in a picture
    // 64 high.
    float tv0 = q.flipY ? v0 : 1 - v1, tv1 = q.flipY ? v1 : 1 - v0;
    CopyTo(pic, entry, col, at(u0, v1), at(u1, v1), at(u0, v0), tu0 * float(tw), tv0 * float(th), tu1 * float(tw),
           tv1 * float(th), q.flipX, q.flipY);
}

void FrameRenderer::DrawTextItem(const DrawText& t) {
    if (t.alpha <= 0 || t.style.text.empty()) return;
    TextStyle key = t.style;
    key.color.a = 1;
    TextTex& e = Text(key);
    if (!e.rendered) {
        // Set before rendering, so a text that yields no picture is not rendered again in later
        // frames.
        e.rendered = true;
        e.pic = MakePic(Fonts::Get().Render(e.layout, key.fontSize), false);
    }
    if (!e.pic) return;
    int tw = e.pic.w, th = e.pic.h;
    const auto& L = e.layout;
    // Steps back over the left margin that Render added, so the glyphs land where the layout put
    // them.
    float x0 = L.left - 1, y0 = L.top, x1 = x0 + float(tw), y1 = y0 + float(th);
    SDL_Color col{255, 255, 255, Byte(t.alpha * t.style.color.a)};
    auto at = [&](float x, float y) { return ToScreen(t.toWorld.Apply({x, y})); };
    CopyTo(e.pic, nullptr, col, at(x0, y0), at(x1, y0), at(x0, y1), 0, 0, float(tw), float(th), false, false);
}

// Frees sprite entries whose sprite is gone or that were unused for more than 600 frames, and
// texts after 300. DrawItems calls it every 60th frame, after the last item, when no picture is in
// use.
void FrameRenderer::Evict() {
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        auto& e = it->second;
        if (e.sprite.expired() || frame_ - e.lastUsed > 600) {
            Free(e);
            it = sprites_.erase(it);
            continue;
        }
        for (auto sc = e.scaled.begin(); sc != e.scaled.end();) {
            // A copy last used in frame 100 survives the pass at 160, as 60 is not above 60, and
            // goes at 180. This also makes room under the limits in ScaledPic.
            if (frame_ - sc->second.lastUsed > 60) {
                Free(sc->second.pic);
                sc = e.scaled.erase(sc);
            } else {
                ++sc;
            }
        }
        ++it;
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > 300) {
            Free(it->second.pic);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
