#pragma once
// Draws a DrawList with an SDL renderer: the desktop window and the offscreen
// frame use this same code. Sprite textures and laid-out texts are cached per
// renderer; texts are laid out and rasterised once and drawn as one texture.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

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
    explicit FrameRenderer(SDL_Renderer* r);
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

    // The layout for a style (cached with its texture).
    const TextLayout& Layout(const TextStyle& style);

private:
    struct Scaled {
        SDL_Texture* tex = nullptr;
        int64_t lastUsed = 0;
    };
    struct SpriteTex {
        std::weak_ptr<Sprite> sprite;
        SDL_Texture* tex = nullptr;
        uint64_t version = 0;
        int64_t lastUsed = 0;
        bool opaque = false;  // every pixel fully opaque: drawn without blending
        // Software renderers only: the decoded picture and copies at the sizes and
        // tints it is drawn at, so that drawing is a plain blend (no scaling, no
        // colour modulation, which are slow there). Key: width, height, RGBA tint.
        SDL_Surface* surface = nullptr;
        std::map<std::tuple<int, int, uint32_t>, Scaled> scaled;
    };
    struct TextTex {
        TextLayout layout;
        SDL_Texture* tex = nullptr;
        bool rendered = false;
        int64_t lastUsed = 0;
    };
    SpriteTex* SpriteEntry(const std::shared_ptr<Sprite>& s);
    void CopyTo(SDL_Texture* tex, SpriteTex* sprite, SDL_Color col, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c,
                float su0, float sv0, float su1, float sv1, bool flipU, bool flipV);
    SDL_Texture* ScaledTexture(SpriteTex& e, int w, int h, SDL_Color tint);
    static void Free(SpriteTex& e);
    TextTex& Text(const TextStyle& style);
    void DrawItems(const DrawList& items, const SDL_Rect* area);
    // Screen box (reference pixels, y down) an item can touch, clip included.
    SDL_Rect Bounds(const DrawItem& item);
    void DrawQuadItem(const DrawQuad& q);
    void DrawTextItem(const DrawText& t);
    void Evict();

    SDL_Renderer* r_;
    bool software_ = false;
    int64_t frame_ = 0;
    std::map<const Sprite*, SpriteTex> sprites_;
    std::unordered_map<TextStyle, TextTex, TextStyleHash> texts_;
};

// World (y up, centred) to the renderer's reference space (y down, top-left).
inline SDL_FPoint ToScreen(Vec2 w) { return {w.x + 640.f, 360.f - w.y}; }

}  // namespace engine::sdl
