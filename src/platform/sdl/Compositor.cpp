#include "platform/sdl/Compositor.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace engine::sdl::compositor {
namespace {

// SDL's software blend weighs a picture's colours by a / 256 and the target's
// by (255 - a) / 256, its alpha by 255 / 256 (a - 1), and leaves the target
// alone where the picture is clear and replaces it where opaque. Weighing the
// picture once ahead keeps one multiply per channel for each drawing.
inline uint32_t Weigh(uint32_t s) {
    uint32_t a = s >> 24;
    if (a == 255 || a == 0) return a ? s : 0;
    uint32_t v = a << 24;
    for (int shift = 0; shift < 24; shift += 8) v |= ((((s >> shift) & 0xFF) * a) >> 8) << shift;
    return v;
}

// The blend from weighted pixels w: each channel becomes w + (d * k >> 8)
// with k = 255 - a, and 256 where the picture is clear; the alpha of a pixel
// in between one less.
inline uint32_t BlendWeightedPixel(uint32_t w, uint32_t d) {
    uint32_t a = w >> 24, k = a == 0 ? 256 : 255 - a, out = 0;
    for (int shift = 0; shift < 32; shift += 8) out |= (((w >> shift) & 0xFF) + ((((d >> shift) & 0xFF) * k) >> 8)) << shift;
    return a == 0 || a == 255 ? out : out - 0x01000000u;
}

#if defined(__x86_64__) || defined(__i386__)
// Eight pixels at a time where the processor has AVX2; the same sums as below.
__attribute__((target("avx2"))) inline __m256i BlendWeightedHalfAvx2(__m256i p16, __m256i d16) {
    const __m256i zero = _mm256_setzero_si256(), k255 = _mm256_set1_epi16(255);
    __m256i a16 = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(p16, 0xFF), 0xFF);
    __m256i k = _mm256_sub_epi16(_mm256_sub_epi16(k255, a16), _mm256_cmpeq_epi16(a16, zero));
    return _mm256_add_epi16(p16, _mm256_srli_epi16(_mm256_mullo_epi16(d16, k), 8));
}

__attribute__((target("avx2"))) int BlendWeightedAvx2(const uint32_t* w, uint32_t* dst, int n) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaOne = _mm256_set1_epi32(0x01000000), full = _mm256_set1_epi32(255);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + i));
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        __m256i lo = BlendWeightedHalfAvx2(_mm256_unpacklo_epi8(p, zero), _mm256_unpacklo_epi8(d, zero));
        __m256i hi = BlendWeightedHalfAvx2(_mm256_unpackhi_epi8(p, zero), _mm256_unpackhi_epi8(d, zero));
        __m256i a = _mm256_srli_epi32(p, 24);
        __m256i ends = _mm256_or_si256(_mm256_cmpeq_epi32(a, zero), _mm256_cmpeq_epi32(a, full));
        __m256i out = _mm256_sub_epi32(_mm256_packus_epi16(lo, hi), _mm256_andnot_si256(ends, alphaOne));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), out);
    }
    return i;
}
const bool kHasAvx2 = __builtin_cpu_supports("avx2");
#endif

void BlendWeightedRow(const uint32_t* w, uint32_t* dst, int n) {
    int i = 0;
#if defined(__x86_64__) || defined(__i386__)
    if (kHasAvx2) i = BlendWeightedAvx2(w, dst, n);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), k255 = _mm_set1_epi16(255);
    const __m128i alphaOne = _mm_set1_epi32(0x01000000), full = _mm_set1_epi32(255);
    for (; i + 4 <= n; i += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + i));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        auto half = [&](__m128i p16, __m128i d16) {
            __m128i a16 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(p16, 0xFF), 0xFF);  // each pixel's alpha
            __m128i k = _mm_sub_epi16(_mm_sub_epi16(k255, a16), _mm_cmpeq_epi16(a16, zero));
            return _mm_add_epi16(p16, _mm_srli_epi16(_mm_mullo_epi16(d16, k), 8));
        };
        __m128i lo = half(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(d, zero));
        __m128i hi = half(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(d, zero));
        __m128i a = _mm_srli_epi32(p, 24);
        __m128i ends = _mm_or_si128(_mm_cmpeq_epi32(a, zero), _mm_cmpeq_epi32(a, full));
        __m128i out = _mm_sub_epi32(_mm_packus_epi16(lo, hi), _mm_andnot_si128(ends, alphaOne));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
    }
#endif
    for (; i < n; ++i) dst[i] = BlendWeightedPixel(w[i], dst[i]);
}

// With a faded picture SDL takes its general blitter, which divides by 255 and
// weighs the colours by the faded alpha.
void BlendRowFaded(const uint32_t* src, uint32_t* dst, int n, uint32_t fade) {
    for (int i = 0; i < n; ++i) {
        uint32_t s = src[i], d = dst[i];
        uint32_t a = ((s >> 24) * fade) / 255, ia = 255 - a, out = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            uint32_t c = (s >> shift) & 0xFF;
            if (a < 255) c = (c * a) / 255;
            out |= (c + (ia * ((d >> shift) & 0xFF)) / 255) << shift;
        }
        dst[i] = out | ((a + (ia * (d >> 24)) / 255) << 24);
    }
}

}  // namespace

bool CanDrawInto(const SDL_Surface* s) {
    return s && s->pixels && (s->pitch % 4) == 0 &&
           (s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888);
}

bool CanReadFrom(const SDL_Surface* s) {
    return s && s->pixels && s->format->format == SDL_PIXELFORMAT_ARGB8888 && (s->pitch % 4) == 0;
}

bool MakeTarget(SDL_Surface* s, const SDL_Rect* clip, Target& out) {
    if (!CanDrawInto(s)) return false;
    out.pixels = static_cast<uint32_t*>(s->pixels);
    out.pitch = s->pitch / 4;
    SDL_Rect whole{0, 0, s->w, s->h};
    if (!clip) {
        out.clip = whole;
    } else if (!SDL_IntersectRect(clip, &whole, &out.clip)) {
        out.clip = {0, 0, 0, 0};
    }
    return true;
}

void Fill(const Target& t, SDL_Rect r, uint32_t pixel) {
    if (!SDL_IntersectRect(&r, &t.clip, &r)) return;
    for (int y = r.y; y < r.y + r.h; ++y) std::fill_n(t.pixels + size_t(y) * size_t(t.pitch) + r.x, r.w, pixel);
}

void BlendFill(const Target& t, SDL_Rect rect, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (!SDL_IntersectRect(&rect, &t.clip, &rect)) return;
    // The colour is weighted by its alpha once; each pixel keeps (255 - a) / 255 of itself.
    uint32_t ia = 255u - a, pr = (r * uint32_t(a)) / 255, pg = (g * uint32_t(a)) / 255, pb = (b * uint32_t(a)) / 255;
    auto one = [&](uint32_t d) {
        uint32_t dr = (ia * ((d >> 16) & 0xFF)) / 255 + pr, dg = (ia * ((d >> 8) & 0xFF)) / 255 + pg;
        uint32_t db = (ia * (d & 0xFF)) / 255 + pb, da = (ia * (d >> 24)) / 255 + a;
        return (da << 24) | (dr << 16) | (dg << 8) | db;
    };
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), one16 = _mm_set1_epi16(1), mul = _mm_set1_epi16(short(ia));
    const __m128i add = _mm_set_epi16(short(a), short(pr), short(pg), short(pb), short(a), short(pr), short(pg), short(pb));
    // x / 255 for x up to 255 * 255, exactly: (x + 1 + (x >> 8)) >> 8.
    auto weigh = [&](__m128i d16) {
        __m128i x = _mm_mullo_epi16(d16, mul);
        x = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one16), _mm_srli_epi16(x, 8)), 8);
        return _mm_add_epi16(x, add);
    };
#endif
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        uint32_t* row = t.pixels + size_t(y) * size_t(t.pitch) + rect.x;
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= rect.w; x += 4) {
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            __m128i out = _mm_packus_epi16(weigh(_mm_unpacklo_epi8(d, zero)), weigh(_mm_unpackhi_epi8(d, zero)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), out);
        }
#endif
        for (; x < rect.w; ++x) row[x] = one(row[x]);
    }
}

namespace {

enum { kOpaque = 0, kClear = 1, kMixed = 2 };
uint32_t KindOf(uint32_t pixel) {
    uint32_t a = pixel >> 24;
    return a == 255 ? kOpaque : a == 0 ? kClear : kMixed;
}

void BuildSpans(const SDL_Surface* src, Spans& out) {
    out.runs.clear();
    out.rowStart.clear();
    // Short opaque or clear runs are blended with their neighbours: a run costs
    // more than weighing a few pixels.
    constexpr uint32_t kShortest = 16;
    std::vector<uint32_t> raw;
    for (int y = 0; y < src->h; ++y) {
        out.rowStart.push_back(uint32_t(out.runs.size()));
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + y * src->pitch);
        raw.clear();
        for (int x = 0; x < src->w;) {
            uint32_t kind = KindOf(row[x]);
            int end = x + 1;
            while (end < src->w && KindOf(row[end]) == kind) ++end;
            uint32_t len = uint32_t(end - x);
            if (kind != kMixed && len < kShortest) kind = kMixed;
            if (!raw.empty() && (raw.back() & 3) == kind)
                raw.back() += len << 2;
            else
                raw.push_back(len << 2 | kind);
            x = end;
        }
        out.runs.insert(out.runs.end(), raw.begin(), raw.end());
    }
    out.rowStart.push_back(uint32_t(out.runs.size()));
    out.weighted.resize(size_t(src->w) * size_t(src->h));
    for (int y = 0; y < src->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + y * src->pitch);
        uint32_t* w = out.weighted.data() + size_t(y) * size_t(src->w);
        for (int x = 0; x < src->w; ++x) w[x] = Weigh(row[x]);
    }
}

}  // namespace

void Draw(const Target& t, const SDL_Surface* src, Spans& prepared, SDL_Rect from, int x, int y, Mode mode,
          uint8_t alphaMod) {
    // The source part is first kept inside the picture, moving the target spot with it.
    if (from.x < 0) x -= from.x, from.w += from.x, from.x = 0;
    if (from.y < 0) y -= from.y, from.h += from.y, from.y = 0;
    from.w = std::min(from.w, src->w - from.x);
    from.h = std::min(from.h, src->h - from.y);
    if (from.w <= 0 || from.h <= 0) return;
    SDL_Rect at{x, y, from.w, from.h}, clipped;
    if (!SDL_IntersectRect(&at, &t.clip, &clipped)) return;
    if (mode == Mode::Blend && alphaMod == 255 && prepared.rowStart.empty()) BuildSpans(src, prepared);
    int sx = from.x + (clipped.x - x), sy = from.y + (clipped.y - y);
    int srcPitch = src->pitch / 4;
    const auto* srcPixels = static_cast<const uint32_t*>(src->pixels);
    for (int row = 0; row < clipped.h; ++row) {
        const uint32_t* s = srcPixels + size_t(sy + row) * size_t(srcPitch) + sx;
        uint32_t* d = t.pixels + size_t(clipped.y + row) * size_t(t.pitch) + clipped.x;
        if (mode == Mode::Copy) {
            std::memcpy(d, s, size_t(clipped.w) * 4);
        } else if (alphaMod != 255) {
            BlendRowFaded(s, d, clipped.w, alphaMod);
        } else {
            // Walk the row's runs across the drawn columns [sx, sx + w). A blended
            // run goes on to whole groups of four into what follows (the blend is
            // right for any pixel); `done` is where drawing got to.
            int col = 0, end = sx + clipped.w, done = sx;
            const uint32_t* w = prepared.weighted.data() + size_t(sy + row) * size_t(src->w);
            for (uint32_t i = prepared.rowStart[size_t(sy + row)]; i < prepared.rowStart[size_t(sy + row) + 1]; ++i) {
                int len = int(prepared.runs[i] >> 2), kind = int(prepared.runs[i] & 3);
                int r0 = std::max(col, done), r1 = std::min(col + len, end);
                col += len;
                if (r1 > r0) {
                    uint32_t* dp = d + (r0 - sx);
                    if (kind == kOpaque) {
                        std::memcpy(dp, s + (r0 - sx), size_t(r1 - r0) * 4);
                    } else if (kind == kMixed) {
                        r1 = std::min(r0 + ((r1 - r0 + 3) & ~3), end);
                        BlendWeightedRow(w + r0, dp, r1 - r0);
                    }
                    done = r1;
                }
                if (col >= end || done >= end) break;
            }
        }
    }
}

}  // namespace engine::sdl::compositor
