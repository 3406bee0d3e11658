/*
 * Paints draw lists into a 1280x720 surface in memory, which can then be saved as a PNG or read
 * back pixel by pixel. Impl holds the surface, the software renderer on it and the FrameRenderer,
 * built in that order; the last exists only if the first two do, so ok() tests it alone. Both
 * drawing calls flush the renderer before returning, so that queued SDL commands have reached the
 * surface when SavePng or PixelAt reads it.
 */
#include "platform/sdl/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>

#include "platform/engine/Log.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/SceneDrawer.h"

namespace engine::sdl {

struct Offscreen::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FrameRenderer> frame;
};

Offscreen::Offscreen() : impl_(new Impl) {
    impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    if (impl_->surface) impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
    if (!impl_->renderer) {
        Log::Error(std::string("offscreen: cannot create a software renderer: ") + SDL_GetError());
        return;
    }
    impl_->frame = std::make_unique<FrameRenderer>(impl_->renderer, impl_->surface);
}

Offscreen::~Offscreen() {
    // Teardown runs against the order of creation: the FrameRenderer's cached textures belong to
    // the renderer, and the renderer draws into the surface, which it does not own.
    impl_->frame.reset();
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->surface) SDL_FreeSurface(impl_->surface);
    delete impl_;
}

bool Offscreen::ok() const { return impl_->frame != nullptr; }

void Offscreen::Draw(const DrawList& items) {
    if (!ok()) return;
    impl_->frame->Draw(items);
    SDL_RenderFlush(impl_->renderer);
}

bool Offscreen::DrawChanges(const DrawList& items, const DrawList& before) {
    if (!ok()) return false;
    bool drawn = impl_->frame->DrawChanges(items, before);
    SDL_RenderFlush(impl_->renderer);
    return drawn;
}

bool Offscreen::SavePng(const std::string& pngPath) const {
    if (!ok()) return false;
    std::error_code ec;
    auto dir = std::filesystem::path(pngPath).parent_path();
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    if (IMG_SavePNG(impl_->surface, pngPath.c_str()) != 0) {
        Log::Error("offscreen: cannot write " + pngPath + ": " + IMG_GetError());
        return false;
    }
    return true;
}

uint32_t Offscreen::PixelAt(int x, int y) const {
    if (!ok() || x < 0 || y < 0 || x >= 1280 || y >= 720) return 0;
    auto* s = impl_->surface;
    // Rows are pitch bytes apart, so y steps by pitch and x by the 4 bytes of a pixel.
    Uint32 px = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
    // Red ends up in the top byte whatever the surface's own order: opaque red reads as
    // 0xFF0000FF.
    return (uint32_t(r) << 24) | (uint32_t(g) << 16) | (uint32_t(b) << 8) | a;
}

void Offscreen::SetDirectDrawing(bool on) {
    if (ok()) impl_->frame->SetDirectDrawing(on);
}

size_t Offscreen::cachedTexts() const { return ok() ? impl_->frame->cachedTexts() : 0; }

bool SaveFrame(const std::string& pngPath) {
    // One offscreen target for the run keeps its texture and text caches warm.
    static Offscreen target;
    if (!target.ok()) return false;
    target.Draw(BuildDrawList());
    return target.SavePng(pngPath);
}

}  // namespace engine::sdl
