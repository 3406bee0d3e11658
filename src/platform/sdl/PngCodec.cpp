// PNG encoding and decoding through SDL_image, on memory streams.
#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Png.h"

namespace engine {

std::optional<std::string> EncodePng(const Sprite& sprite) {
    // Negative sizes wrap to huge values here, so the test below also checks the signs of width
    // and height.
    const size_t need = size_t(sprite.width) * size_t(sprite.height) * 4;
    if (!sprite.pixels || sprite.width <= 0 || sprite.height <= 0 || sprite.pixels->size() < need) {
        Log::Error("png: the picture has no pixels to encode");
        return std::nullopt;
    }
    // The surface only borrows the sprite's pixels: freeing it leaves them alone, but they must
    // stay in place until the encoding is done.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(sprite.pixels->data(), sprite.width, sprite.height, 32,
                                                           sprite.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!view) {
        Log::Error(std::string("png: ") + SDL_GetError());
        return std::nullopt;
    }
    // A growing memory stream: SDL's own memory streams are fixed-size.
    struct Sink {
        std::string bytes;
        Sint64 pos = 0;
    } sink;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(view);
        return std::nullopt;
    }
    rw->hidden.unknown.data1 = &sink;
    rw->size = [](SDL_RWops* c) -> Sint64 { return Sint64(static_cast<Sink*>(c->hidden.unknown.data1)->bytes.size()); };
    rw->seek = [](SDL_RWops* c, Sint64 off, int whence) -> Sint64 {
        auto* s = static_cast<Sink*>(c->hidden.unknown.data1);
        // Seeking past the end is allowed and does not grow the data; the next write does. A
        // target before the start fails and leaves pos unchanged.
        Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? s->pos : Sint64(s->bytes.size());
        if (base + off < 0) return -1;
        s->pos = base + off;
        return s->pos;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t num) -> size_t {
        auto* s = static_cast<Sink*>(c->hidden.unknown.data1);
        size_t n = size * num;
        // Grows only by what overhangs, so a write after seeking back overwrites in place. With 10
        // bytes held, pos 8 and n 4, the string grows to 12 and bytes 8 to 11 are replaced.
        if (size_t(s->pos) + n > s->bytes.size()) s->bytes.resize(size_t(s->pos) + n);
        s->bytes.replace(size_t(s->pos), n, static_cast<const char*>(p), n);
        s->pos += Sint64(n);
        // RWops counts objects, not bytes, so a full write reports num.
        return num;
    };
    rw->close = [](SDL_RWops* c) -> int {
        // Frees the stream alone; the sink is a local of EncodePng and still holds the bytes
        // afterwards.
        SDL_FreeRW(c);
        return 0;
    };
    // The final 1 makes SDL_image close the stream, so rw must not be used or closed again below.
    int rc = IMG_SavePNG_RW(view, rw, 1);
    SDL_FreeSurface(view);
    if (rc != 0) {
        Log::Error(std::string("png: cannot encode: ") + IMG_GetError());
        return std::nullopt;
    }
    return std::move(sink.bytes);
}

std::shared_ptr<Sprite> DecodePng(const std::string& bytes) {
    // The stream reads from bytes without copying them, and is closed before this function
    // returns.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* img = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (!img) {
        Log::Error(std::string("png: cannot decode: ") + IMG_GetError());
        return nullptr;
    }
    // Sprite pixels are R, G, B, A in byte order, four bytes each, so palette, grey or RGB images
    // are converted first.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(img);
    if (!rgba) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->width = rgba->w;
    s->height = rgba->h;
    s->pixels = std::make_shared<std::vector<uint8_t>>(size_t(rgba->w) * size_t(rgba->h) * 4);
    // Copied row by row because a surface's pitch may be larger than width * 4, while the sprite's
    // rows are packed without gaps.
    for (int y = 0; y < rgba->h; ++y)
        SDL_memcpy(s->pixels->data() + size_t(y) * size_t(rgba->w) * 4,
                   static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch, size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return s;
}

}  // namespace engine
