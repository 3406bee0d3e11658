#pragma once
// Draws a DrawList with an SDL renderer: the desktop window and the offscreen
// frame use this same code. Sprite textures and laid-out texts are cached per
// renderer; texts are laid out and rasterised once and drawn as one texture.
// On a software renderer whose pixels are the reference space one to one, plain
// fills and unscaled copies skip SDL and go straight into the pixels
// (Compositor.h), with the same result.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/sdl/Compositor.h"
#include "platform/sdl/DrawList.h"

namespace engine::sdl {

// Fonts by pixel size, and text rasterisation. One per process.
class Fonts {
public:
    static Fonts& Get();
    ~Fonts() { Close(); }
    // Opens the font on first use (the app's font setting, else fontconfig).
    bool ok();
    const std::string& file() const { return file_; }
    TTF_Font* font(int px);
    FontMetrics metrics(int px);
    // A surface (ARGB8888) of the layout's bounding box; nullptr for empty text.
    SDL_Surface* Render(const TextLayout& layout, int px);
    void Close();

private:
    bool tried_ = false;
    std::string file_;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<uint64_t, float> advances_;  // (px << 32) | codepoint
};

struct TextStyleHash {
    size_t operator()(const TextStyle& s) const;
};

class FrameRenderer {
public:
    // `target`: the surface a software renderer draws into, when it is not a
    // window's (a window's own surface is found by the renderer's window).
    explicit FrameRenderer(SDL_Renderer* r, SDL_Surface* target = nullptr);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Clears to black and draws the items back to front in the 1280x720 reference space.
    void Draw(const DrawList& items);
    // Where the target still shows `before`: redraws only the screen area where the
    // two lists differ. Returns false (and draws nothing) when nothing differs.
    bool DrawChanges(const DrawList& items, const DrawList& before);
    SDL_Renderer* renderer() const { return r_; }
    size_t cachedTexts() const { return texts_.size(); }
    // Draw everything through SDL's renderer, never straight into the pixels
    // (the frames of both ways are compared in tests).
    void SetDirectDrawing(bool on) { directAllowed_ = on; }

    // The layout for a style (cached with its texture).
    const TextLayout& Layout(const TextStyle& style);

private:
    // A drawable picture. On software renderers its pixels are kept and drawn
    // straight into the target where the copy is plain; the renderer's texture is
    // made only when SDL has to draw it. Elsewhere only the texture exists.
    struct Pic {
        SDL_Surface* surface = nullptr;
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        bool opaque = false;  // every pixel fully opaque: drawn without blending
        compositor::Spans spans;  // of the surface, for the compositor
        explicit operator bool() const { return surface || tex; }
    };
    struct Scaled {
        Pic pic;
        int64_t lastUsed = 0;
    };
    struct SpriteTex {
        std::weak_ptr<Sprite> sprite;
        Pic pic;
        uint64_t version = 0;
        int64_t lastUsed = 0;
        // Software renderers only: copies at the sizes and tints the picture is
        // drawn at, so that drawing is a plain blend (no scaling, no colour
        // modulation, which are slow there). Key: width, height, RGBA tint.
        std::map<std::tuple<int, int, uint32_t>, Scaled> scaled;
    };
    struct TextTex {
        TextLayout layout;
        Pic pic;
        bool rendered = false;
        int64_t lastUsed = 0;
    };
    SpriteTex* SpriteEntry(const std::shared_ptr<Sprite>& s);
    // Takes the surface: keeps it (software) or turns it into a texture.
    Pic MakePic(SDL_Surface* surface, bool opaque);
    SDL_Texture* TextureOf(Pic& pic);
    // The texture for drawing a triangle list (none for a plain colour); false
    // when the picture has no texture to give.
    bool ForGeometry(Pic* pic, SDL_BlendMode mode, SDL_Texture*& tex);
    static void Free(Pic& pic);
    // Draws the picture's part straight into the target, unscaled.
    void DrawDirect(Pic& pic, SDL_Rect part, int x, int y, bool blend, uint8_t alpha);
    void CopyTo(Pic& pic, SpriteTex* sprite, SDL_Color col, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, float su0, float sv0,
                float su1, float sv1, bool flipU, bool flipV);
    Pic* ScaledPic(SpriteTex& e, int w, int h, SDL_Color tint);
    static void Free(SpriteTex& e);
    TextTex& Text(const TextStyle& style);
    void DrawItems(const DrawList& items, const SDL_Rect* area);
    // Screen box (reference pixels, y down) an item can touch, clip included.
    SDL_Rect Bounds(const DrawItem& item);
    void DrawQuadItem(const DrawQuad& q);
    void DrawTextItem(const DrawText& t);
    void Evict();
    // The software target's pixels when they are the reference space one to one.
    SDL_Surface* DirectSurface();
    void SetClip(const SDL_Rect* clip);
    // Direct drawing: whether it is on for this frame, after SDL's queued work.
    bool Direct();
    // SDL's renderer draws next: its queue is run before any direct drawing.
    void ViaSdl() { sdlPending_ = true; }

    SDL_Renderer* r_;
    SDL_Surface* ownTarget_ = nullptr;
    bool software_ = false;
    bool directAllowed_ = true;
    std::optional<bool> directLogged_;  // what the log last said
    bool sdlPending_ = false;
    SDL_Surface* directSurface_ = nullptr;  // this frame's, when it draws straight into the pixels
    compositor::Target target_;  // of the direct surface, clipped as now
    int64_t frame_ = 0;
    std::map<const Sprite*, SpriteTex> sprites_;
    std::unordered_map<TextStyle, TextTex, TextStyleHash> texts_;
};

// World (y up, centred) to the renderer's reference space (y down, top-left).
inline SDL_FPoint ToScreen(Vec2 w) { return {w.x + 640.f, 360.f - w.y}; }

}  // namespace engine::sdl
