#pragma once
// Plain fills and unscaled picture copies straight into a 32-bit target, giving
// the same pixels as SDL's software renderer but several times faster (its
// per-pixel blend runs one pixel at a time). Pictures are ARGB8888; the target is
// ARGB8888 or XRGB8888. Anything scaled, rotated or tinted stays with SDL.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::sdl::compositor {

struct Target {
    uint32_t* pixels = nullptr;
    int pitch = 0;  // in pixels
    SDL_Rect clip{0, 0, 0, 0};  // where drawing may land (within the target)
};

bool CanDrawInto(const SDL_Surface* s);
bool CanReadFrom(const SDL_Surface* s);
// The surface as a target clipped to `clip` (whole surface when null); false
// for a surface this compositor cannot draw into.
bool MakeTarget(SDL_Surface* s, const SDL_Rect* clip, Target& out);

// Writes `pixel` (already mapped to the target's format) into `r`.
void Fill(const Target& t, SDL_Rect r, uint32_t pixel);
// Blends colour (r, g, b) at alpha `a` over `rect`.
void BlendFill(const Target& t, SDL_Rect rect, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

// A picture made ready for blending: where its rows are opaque, clear or in
// between (long runs are copied or skipped), and its pixels with the colours
// already weighted by alpha, so that a blend is one multiply per channel.
// Made from the picture at its first full-alpha blend; kept with the picture.
struct Spans {
    std::vector<uint32_t> runs;      // length << 2 | kind
    std::vector<uint32_t> rowStart;  // index of each row's first run; one more at the end
    std::vector<uint32_t> weighted;  // w * h
};

enum class Mode { Copy, Blend };
// Draws `src`'s part `from` with its top-left at (x, y), unscaled; in Blend mode
// weighted by the picture's alpha times `alphaMod`. `prepared` belongs to `src`.
void Draw(const Target& t, const SDL_Surface* src, Spans& prepared, SDL_Rect from, int x, int y, Mode mode,
          uint8_t alphaMod);

}  // namespace engine::sdl::compositor
