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
    // Premultiplied source for blending.
    std::uint32_t inv = 255 - alpha;
    std::uint32_t pr = r * alpha, pg = g * alpha, pb = bl * alpha;
    for (int y = y0; y < y1; ++y) {
        float yc = static_cast<float>(y) + 0.5f;
        // The long edge a-c, and the short edge on this side of b.
        float xl = a.x + (c.x - a.x) * (yc - a.y) / (c.y - a.y);
        float xr = yc < b.y ? (b.y - a.y > 0 ? a.x + (b.x - a.x) * (yc - a.y) / (b.y - a.y) : b.x)
                            : (c.y - b.y > 0 ? b.x + (c.x - b.x) * (yc - b.y) / (c.y - b.y) : b.x);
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
            std::uint32_t dr = (d >> 16) & 0xff, dg = (d >> 8) & 0xff, db = d & 0xff;
            dr = (pr + dr * inv + 127) / 255;
            dg = (pg + dg * inv + 127) / 255;
            db = (pb + db * inv + 127) / 255;
            row[x] = 0xff000000u | (dr << 16) | (dg << 8) | db;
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
