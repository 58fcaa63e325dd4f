#include "engine/backends/sdl/SoftwareRaster.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
std::uint32_t Channel(float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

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
    // Premultiplied source for blending, red and blue side by side in two
    // 16-bit lanes (each lane's sum stays below 65536), plus the rounding.
    std::uint32_t inv = 255 - alpha;
    std::uint32_t srcRB = ((r << 16) | bl) * alpha + 0x007f007fu;
    std::uint32_t srcG = g * alpha + 0x7fu;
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
        if (alpha == 255) {
            std::fill(row + x0, row + x1, solid);
            continue;
        }
        for (int x = x0; x < x1; ++x) {
            std::uint32_t d = row[x];
            // (v + 127) / 255 per channel: floor(v / 255) == (v + (v >> 8) + 1) >> 8
            // for every v up to 255 * 255 + 127.
            std::uint32_t rb = srcRB + (d & 0x00ff00ffu) * inv;
            rb = ((rb + ((rb >> 8) & 0x00ff00ffu) + 0x00010001u) >> 8) & 0x00ff00ffu;
            std::uint32_t gg = srcG + ((d >> 8) & 0xffu) * inv;
            gg = (gg + (gg >> 8) + 1) >> 8;
            row[x] = 0xff000000u | rb | (gg << 8);
        }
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
