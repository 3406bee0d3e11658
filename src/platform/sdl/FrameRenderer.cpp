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

Uint8 Byte(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
SDL_Color ToSdl(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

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

TTF_Font* Fonts::font(int px) {
    px = std::clamp(px, 1, 400);
    if (auto it = fonts_.find(px); it != fonts_.end()) return it->second;
    TTF_Font* f = ok() ? TTF_OpenFont(file_.c_str(), px) : nullptr;
    if (!f && ok()) Log::Warning("font: cannot open " + file_ + ": " + TTF_GetError());
    fonts_[px] = f;
    return f;
}

FontMetrics Fonts::metrics(int px) {
    px = std::clamp(px, 1, 400);
    FontMetrics m;
    TTF_Font* f = font(px);
    m.lineHeight = f ? float(TTF_FontLineSkip(f)) : float(px) * 1.2f;
    m.advance = [this, f, px](char32_t c) -> float {
        if (c == '\t') c = ' ';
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
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_Rect dst{int(std::lround(line.x - layout.left + run.x)) + 1, int(std::lround(line.y - layout.top)), s->w, s->h};
            SDL_BlitSurface(s, nullptr, block, &dst);
            SDL_FreeSurface(s);
        }
    }
    return block;
}

void Fonts::Close() {
    for (auto& [px, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
    advances_.clear();
}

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

FrameRenderer::FrameRenderer(SDL_Renderer* r) : r_(r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

FrameRenderer::~FrameRenderer() {
    for (auto& [k, s] : sprites_) Free(s);
    for (auto& [k, t] : texts_)
        if (t.tex) SDL_DestroyTexture(t.tex);
}

void FrameRenderer::Free(SpriteTex& e) {
    if (e.tex) SDL_DestroyTexture(e.tex);
    for (auto& [size, sc] : e.scaled)
        if (sc.tex) SDL_DestroyTexture(sc.tex);
    if (e.surface) SDL_FreeSurface(e.surface);
    e.tex = nullptr;
    e.surface = nullptr;
    e.scaled.clear();
}

FrameRenderer::SpriteTex* FrameRenderer::SpriteEntry(const std::shared_ptr<Sprite>& s) {
    auto& e = sprites_[s.get()];
    if (e.sprite.lock() != s) {  // a new sprite at a reused address
        Free(e);
        e = SpriteTex{};
        e.sprite = s;
        e.version = ~uint64_t(0);
    }
    e.lastUsed = frame_;
    if (e.tex && e.version == s->version) return &e;
    Free(e);
    e.version = s->version;
    SDL_Surface* surf = nullptr;
    if (s->pixels && s->width > 0 && s->height > 0 &&
        s->pixels->size() >= size_t(s->width) * size_t(s->height) * 4) {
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
    e.opaque = true;
    for (int y = 0; y < surf->h && e.opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surf->pixels) + y * surf->pitch);
        for (int x = 0; x < surf->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                e.opaque = false;
                break;
            }
    }
    e.tex = SDL_CreateTextureFromSurface(r_, surf);
    if (e.tex) SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
    if (software_)
        e.surface = surf;
    else
        SDL_FreeSurface(surf);
    return e.tex ? &e : nullptr;
}

SDL_Texture* FrameRenderer::ScaledTexture(SpriteTex& e, int w, int h, SDL_Color tint) {
    if (!e.surface || w <= 0 || h <= 0 || w > 4096 || h > 4096) return nullptr;
    uint32_t packed = (uint32_t(tint.r) << 24) | (uint32_t(tint.g) << 16) | (uint32_t(tint.b) << 8) | tint.a;
    auto key = std::make_tuple(w, h, packed);
    if (auto it = e.scaled.find(key); it != e.scaled.end()) {
        it->second.lastUsed = frame_;
        return it->second.tex;
    }
    // A picture whose size or tint keeps changing (a tween) is scaled and tinted
    // while drawn instead.
    if (e.scaled.size() >= 8) return nullptr;
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dst) return nullptr;
    SDL_Texture* tex = nullptr;
    bool ok = (w == e.surface->w && h == e.surface->h) ? SDL_BlitSurface(e.surface, nullptr, dst, nullptr) == 0
                                                        : SDL_SoftStretchLinear(e.surface, nullptr, dst, nullptr) == 0;
    if (ok && packed != 0xFFFFFFFFu) {
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch);
            for (int x = 0; x < w; ++x) {
                Uint32 p = row[x];
                Uint32 a = ((p >> 24) * tint.a + 127) / 255, r = (((p >> 16) & 0xFF) * tint.r + 127) / 255;
                Uint32 g = (((p >> 8) & 0xFF) * tint.g + 127) / 255, b = ((p & 0xFF) * tint.b + 127) / 255;
                row[x] = (a << 24) | (r << 16) | (g << 8) | b;
            }
        }
    }
    if (ok) tex = SDL_CreateTextureFromSurface(r_, dst);
    SDL_FreeSurface(dst);
    if (tex) SDL_SetTextureBlendMode(tex, e.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    e.scaled[key] = {tex, frame_};
    return tex;
}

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

const TextLayout& FrameRenderer::Layout(const TextStyle& style) {
    TextStyle key = style;
    key.color.a = 1;
    return Text(key).layout;
}

void FrameRenderer::Draw(const DrawList& items) { DrawItems(items, nullptr); }

namespace {
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}
SDL_Rect ClipToScreen(const Rect& c) {
    return {int(std::floor(c.x)), int(std::floor(720.f - (c.y + c.height))), int(std::ceil(c.width)),
            int(std::ceil(c.height))};
}
}  // namespace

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
    SDL_Rect r{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, int(std::ceil(x1 - x0)) + 3, int(std::ceil(y1 - y0)) + 3};
    if (item.clip) {
        SDL_Rect c = ClipToScreen(*item.clip), out;
        if (!SDL_IntersectRect(&r, &c, &out)) return {0, 0, 0, 0};
        r = out;
    }
    return r;
}

bool FrameRenderer::DrawChanges(const DrawList& items, const DrawList& before) {
    SDL_Rect damage{0, 0, 0, 0};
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

void FrameRenderer::DrawItems(const DrawList& items, const SDL_Rect* area) {
    ++frame_;
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderSetClipRect(r_, area);
    if (area) {
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(r_, area);
    } else {
        SDL_RenderClear(r_);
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
            SDL_RenderSetClipRect(r_, &rc);
            clipped = true;
        } else if (clipped) {
            SDL_RenderSetClipRect(r_, area);
            clipped = false;
        }
        if (auto* q = std::get_if<DrawQuad>(&item.what))
            DrawQuadItem(*q);
        else
            DrawTextItem(std::get<DrawText>(item.what));
    }
    SDL_RenderSetClipRect(r_, nullptr);
    if (frame_ % 60 == 0) Evict();
}

// Draws the texture's src part onto the screen parallelogram with top-left a,
// top-right b and bottom-left c. Rectangles (the usual case) go through the
// renderer's copy, which samples texels exactly; anything skewed through geometry.
void FrameRenderer::CopyTo(SDL_Texture* tex, SpriteTex* sprite, SDL_Color col, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c,
            float su0, float sv0, float su1, float sv1, bool flipU, bool flipV) {
    SDL_Renderer* r = r_;
    float ex = b.x - a.x, ey = b.y - a.y, fx = c.x - a.x, fy = c.y - a.y;
    float w = std::sqrt(ex * ex + ey * ey), h = std::sqrt(fx * fx + fy * fy);
    if (w < 1e-4f || h < 1e-4f) return;
    float cosine = (ex * fx + ey * fy) / (w * h);
    if (tex) {
        bool opaque = sprite && sprite->opaque && col.a == 255;
        SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        SDL_SetTextureBlendMode(tex, mode);
    }
    if (std::fabs(cosine) < 1e-3f) {
        float cross = ex * fy - ey * fx;
        if (cross < 0) flipV = !flipV;  // mirrored: draw flipped
        double angle = std::atan2(ey, ex) * 180.0 / 3.14159265358979;
        SDL_FRect dst{a.x + (ex + fx) / 2 - w / 2, a.y + (ey + fy) / 2 - h / 2, w, h};
        if (!tex && std::fabs(angle) < 1e-3) {
            SDL_SetRenderDrawColor(r, col.r, col.g, col.b, col.a);
            // Opaque fills are plain writes, much cheaper than blending on software.
            if (col.a == 255) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_RenderFillRectF(r, &dst);
            if (col.a == 255) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            return;
        }
        if (tex) {
            int x0 = int(std::lround(su0)), y0 = int(std::lround(sv0));
            SDL_Rect src{x0, y0, std::max(1, int(std::lround(su1)) - x0), std::max(1, int(std::lround(sv1)) - y0)};
            SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(tex, col.a);
            int flip = (flipU ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
            // The plain copy is much faster than the rotating one on the software renderer.
            int tw = 0, th = 0;
            SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
            if (flip == 0 && std::fabs(angle) < 1e-3 && sprite && src.x == 0 && src.y == 0 && src.w == tw && src.h == th) {
                int w = int(std::lround(dst.w)), h = int(std::lround(dst.h));
                bool plain = w == tw && h == th && col.r == 255 && col.g == 255 && col.b == 255 && col.a == 255;
                if (SDL_Texture* scaled = plain ? nullptr : ScaledTexture(*sprite, w, h, col)) {
                    SDL_Rect at{int(std::lround(dst.x)), int(std::lround(dst.y)), w, h};
                    SDL_RenderCopy(r, scaled, nullptr, &at);
                    return;
                }
            }
            if (flip == 0 && std::fabs(angle) < 1e-3)
                SDL_RenderCopyF(r, tex, &src, &dst);
            else
                SDL_RenderCopyExF(r, tex, &src, &dst, angle, nullptr, SDL_RendererFlip(flip));
            return;
        }
    }
    int tw = 1, th = 1;
    if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    float u0 = su0 / float(tw), u1 = su1 / float(tw), v0 = sv0 / float(th), v1 = sv1 / float(th);
    if (flipU) std::swap(u0, u1);
    if (flipV) std::swap(v0, v1);
    SDL_FPoint d{b.x + fx, b.y + fy};
    SDL_Vertex v[4] = {{a, col, {u0, v0}}, {b, col, {u1, v0}}, {d, col, {u1, v1}}, {c, col, {u0, v1}}};
    static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, tex, v, 4, kIdx, 6);
}

void FrameRenderer::DrawQuadItem(const DrawQuad& q) {
    if (q.color.a <= 0) return;
    SpriteTex* entry = q.sprite ? SpriteEntry(q.sprite) : nullptr;
    SDL_Texture* tex = entry ? entry->tex : nullptr;
    if (q.sprite && !tex) return;  // an unreadable picture draws nothing
    SDL_Color col = ToSdl(q.color);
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
        static const float kStartDeg[4] = {-90, 0, 90, 180};
        float start = kStartDeg[std::clamp(q.fillOrigin, 0, 3)];
        float sweep = (q.fillClockwise ? -360.f : 360.f) * f;
        std::vector<float> angles{start, start + sweep};
        for (int k = -8; k <= 8; ++k) {
            float a = 45.f + 90.f * float(k);
            if ((a - start) * (a - (start + sweep)) < 0) angles.push_back(a);
        }
        std::sort(angles.begin(), angles.end());
        std::vector<SDL_Vertex> v;
        SDL_Vertex centre = vert(0.5f, 0.5f);
        auto edge = [&](float deg) {
            float r = deg * 3.14159265f / 180.f, dx = std::cos(r), dy = std::sin(r);
            float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
            return vert(0.5f + dx * t, 0.5f + dy * t);
        };
        for (size_t i = 0; i + 1 < angles.size(); ++i) {
            v.push_back(centre);
            v.push_back(edge(angles[i]));
            v.push_back(edge(angles[i + 1]));
        }
        if (!tex) SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(r_, tex, v.data(), int(v.size()), nullptr, 0);
        return;
    }
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (q.fill == FillMethod::Horizontal) (q.fillOrigin == 1 ? u0 : u1) = q.fillOrigin == 1 ? 1 - f : f;
    if (q.fill == FillMethod::Vertical) (q.fillOrigin == 1 ? v0 : v1) = q.fillOrigin == 1 ? 1 - f : f;
    int tw = 1, th = 1;
    if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    // Texture columns follow u (mirrored by flipX); rows run top down, so v flips.
    float tu0 = q.flipX ? 1 - u1 : u0, tu1 = q.flipX ? 1 - u0 : u1;
    float tv0 = q.flipY ? v0 : 1 - v1, tv1 = q.flipY ? v1 : 1 - v0;
    CopyTo(tex, entry, col, at(u0, v1), at(u1, v1), at(u0, v0), tu0 * float(tw), tv0 * float(th), tu1 * float(tw),
           tv1 * float(th), q.flipX, q.flipY);
}

void FrameRenderer::DrawTextItem(const DrawText& t) {
    if (t.alpha <= 0 || t.style.text.empty()) return;
    TextStyle key = t.style;
    key.color.a = 1;
    TextTex& e = Text(key);
    if (!e.rendered) {
        e.rendered = true;
        if (SDL_Surface* s = Fonts::Get().Render(e.layout, key.fontSize)) {
            e.tex = SDL_CreateTextureFromSurface(r_, s);
            SDL_FreeSurface(s);
            if (e.tex) SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
        }
    }
    if (!e.tex) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(e.tex, nullptr, nullptr, &tw, &th);
    const auto& L = e.layout;
    float x0 = L.left - 1, y0 = L.top, x1 = x0 + float(tw), y1 = y0 + float(th);
    SDL_Color col{255, 255, 255, Byte(t.alpha * t.style.color.a)};
    auto at = [&](float x, float y) { return ToScreen(t.toWorld.Apply({x, y})); };
    CopyTo(e.tex, nullptr, col, at(x0, y0), at(x1, y0), at(x0, y1), 0, 0, float(tw), float(th), false, false);
}

void FrameRenderer::Evict() {
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        auto& e = it->second;
        if (e.sprite.expired() || frame_ - e.lastUsed > 600) {
            Free(e);
            it = sprites_.erase(it);
            continue;
        }
        for (auto sc = e.scaled.begin(); sc != e.scaled.end();) {
            if (frame_ - sc->second.lastUsed > 60) {
                if (sc->second.tex) SDL_DestroyTexture(sc->second.tex);
                sc = e.scaled.erase(sc);
            } else {
                ++sc;
            }
        }
        ++it;
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > 300) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
