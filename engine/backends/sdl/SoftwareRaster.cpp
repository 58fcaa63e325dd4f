#include "engine/backends/sdl/SoftwareRaster.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {
namespace {
std::uint32_t Channel(float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// One translucent pixel: (src * alpha + dst * (255 - alpha) + 127) / 255 per
// channel, red and blue side by side in two 16-bit lanes (each lane's sum
// stays below 65536). floor(v / 255) == (v + (v >> 8) + 1) >> 8 for every v
// up to 255 * 255 + 127.
inline std::uint32_t BlendPixel(std::uint32_t d, std::uint32_t srcRB, std::uint32_t srcG, std::uint32_t inv)
{
    std::uint32_t rb = srcRB + (d & 0x00ff00ffu) * inv;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu) + 0x00010001u) >> 8) & 0x00ff00ffu;
    std::uint32_t gg = srcG + ((d >> 8) & 0xffu) * inv;
    gg = (gg + (gg >> 8) + 1) >> 8;
    return 0xff000000u | rb | (gg << 8);
}

// A run of one opaque colour; wide stores where the machine has them.
inline void SolidSpan(std::uint32_t* p, int count, std::uint32_t solid)
{
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(solid));
    for (; count >= 4; count -= 4, p += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
#endif
    for (; count > 0; --count)
        *p++ = solid;
}

// A run blended over the pixels there, four at a time in 16-bit lanes where
// the machine has them: the same sums per channel as BlendPixel.
inline void BlendSpan(std::uint32_t* p, int count, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                      std::uint32_t alpha)
{
    const std::uint32_t inv = 255 - alpha;
    const std::uint32_t srcRB = ((r << 16) | b) * alpha + 0x007f007fu;
    const std::uint32_t srcG = g * alpha + 0x7fu;
#if defined(__SSE2__)
    // Lanes in memory order: blue, green, red, alpha (alpha is forced opaque).
    const __m128i src = _mm_setr_epi16(static_cast<short>(b * alpha + 127), static_cast<short>(g * alpha + 127),
                                       static_cast<short>(r * alpha + 127), 0, static_cast<short>(b * alpha + 127),
                                       static_cast<short>(g * alpha + 127), static_cast<short>(r * alpha + 127), 0);
    const __m128i weight = _mm_set1_epi16(static_cast<short>(inv));
    const __m128i one = _mm_set1_epi16(1);
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    auto half = [&](__m128i d) {
        __m128i v = _mm_add_epi16(src, _mm_mullo_epi16(d, weight));
        v = _mm_add_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), one);
        return _mm_srli_epi16(v, 8);
    };
    for (; count >= 4; count -= 4, p += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i lo = half(_mm_unpacklo_epi8(d, zero));
        __m128i hi = half(_mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
    }
#endif
    for (; count > 0; --count, ++p)
        *p = BlendPixel(*p, srcRB, srcG, inv);
}

void Triangle(const SoftwareRaster::Target& t, Vector2 a, Vector2 b, Vector2 c, Color color)
{
    std::uint32_t alpha = Channel(color.a);
    if (alpha == 0)
        return;
    std::uint32_t r = Channel(color.r), g = Channel(color.g), bl = Channel(color.b);
    std::uint32_t solid = 0xff000000u | (r << 16) | (g << 8) | bl;
    if (a.y > b.y)
        std::swap(a, b);
    if (b.y > c.y)
        std::swap(b, c);
    if (a.y > b.y)
        std::swap(a, b);
    if (c.y - a.y <= 0.0f)
        return;
    int y0 = std::max(static_cast<int>(std::ceil(a.y - 0.5f)), t.clipY0);
    int y1 = std::min(static_cast<int>(std::ceil(c.y - 0.5f)), t.clipY1);
    if (y0 >= y1)
        return; // no pixel centre between its rows, or clipped away
    // The slopes of the long edge a-c and of the two short edges, once per
    // triangle rather than once per row.
    const float slopeAC = (c.x - a.x) / (c.y - a.y);
    const float slopeAB = b.y - a.y > 0 ? (b.x - a.x) / (b.y - a.y) : 0.0f;
    const float slopeBC = c.y - b.y > 0 ? (c.x - b.x) / (c.y - b.y) : 0.0f;
    for (int y = y0; y < y1; ++y) {
        float yc = static_cast<float>(y) + 0.5f;
        // The long edge a-c, and the short edge on this side of b.
        float xl = a.x + slopeAC * (yc - a.y);
        float xr = yc < b.y ? (b.y - a.y > 0 ? a.x + slopeAB * (yc - a.y) : b.x)
                            : (c.y - b.y > 0 ? b.x + slopeBC * (yc - b.y) : b.x);
        if (xl > xr)
            std::swap(xl, xr);
        int x0 = std::max(static_cast<int>(std::ceil(xl - 0.5f)), t.clipX0);
        int x1 = std::min(static_cast<int>(std::ceil(xr - 0.5f)), t.clipX1);
        if (x0 >= x1)
            continue;
        std::uint32_t* row = t.pixels + static_cast<std::ptrdiff_t>(y) * t.pitchPixels;
        // Spans are short and each row is a new cache line: ask for the next
        // row's one while this row is filled.
#if defined(__GNUC__)
        if (y + 1 < y1)
            __builtin_prefetch(row + t.pitchPixels + x0, 1);
#endif
        if (alpha == 255)
            SolidSpan(row + x0, x1 - x0, solid);
        else
            BlendSpan(row + x0, x1 - x0, r, g, bl, alpha);
    }
}
} // namespace

void SoftwareRaster::Fill(const Target& target, const std::vector<ShapeVertex>& triangles)
{
    if (target.pixels == nullptr)
        return;
    Target t = target;
    t.clipX0 = std::max(t.clipX0, 0);
    t.clipY0 = std::max(t.clipY0, 0);
    t.clipX1 = std::min(t.clipX1, t.width);
    t.clipY1 = std::min(t.clipY1, t.height);
    if (t.clipX0 >= t.clipX1 || t.clipY0 >= t.clipY1)
        return;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        Triangle(t, triangles[i].position, triangles[i + 1].position, triangles[i + 2].position, triangles[i].color);
}

} // namespace Engine
