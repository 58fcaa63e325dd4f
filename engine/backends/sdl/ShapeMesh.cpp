/*
 * Turns sprites into flat lists of coloured triangles in screen pixels, three vertices each,
 * appended to the caller's vector. A shape first becomes a contour in local units with y up and
 * the pivot at the origin, and ToScreen places its points only when triangles are emitted.
 * Contours run counter-clockwise, which the offsetting code needs to tell outward from inward.
 * Outlines are bands between two contours paired point by point. Contours of circles and rounded
 * rectangles are kept in a cache shared by all callers, without a lock, so calls must not overlap
 * between threads.
 */
#include "engine/backends/sdl/ShapeMesh.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>

namespace Engine {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

Color Tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

// The lower limit keeps tiny curves from collapsing into triangles and the upper one bounds the
// vertex count. A circle of radius 20 pixels has 125.7 pixels of arc, so it gets 26 segments.
int Segments(float lengthPixels, int least, int most)
{
    // About one segment per five pixels of arc keeps curves smooth.
    int n = static_cast<int>(std::ceil(lengthPixels / 5.0f));
    return std::clamp(n, least, most);
}

// Shoelace sum: positive for a counter-clockwise contour with y up, negative for a clockwise one.
// The unit square taken counter-clockwise gives 1.
float SignedArea(const std::vector<Vector2>& p)
{
    float area = 0.0f;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        area += p[j].x * p[i].y - p[i].x * p[j].y;
    return area * 0.5f;
}

// Scales, rotates counter-clockwise, then subtracts y because screen rows grow downwards. With the
// pivot at (100, 100), 10 pixels per unit and no rotation, local (1, 2) lands on (110, 80). The
// caller passes the cosine and sine so that they are computed once per shape, not per point.
Vector2 ToScreen(Vector2 local, const ShapePlacement& place, float c, float s)
{
    float x = local.x * place.pixelsPerUnit.x;
    float y = local.y * place.pixelsPerUnit.y;
    return {place.pivotOnScreen.x + x * c - y * s, place.pivotOnScreen.y - (x * s + y * c)};
}

// Positive when the path o, a, b turns left, negative when it turns right, zero when the points
// are in line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Expects a, b, c counter-clockwise. A point exactly on an edge counts as inside, so Triangulate
// will not cut off a corner that another vertex touches.
bool Inside(Vector2 p, Vector2 a, Vector2 b, Vector2 c)
{
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Each vertex moved by `distance` along its outward bisector (a mitre,
// limited so sharp points do not shoot out).
std::vector<Vector2> Offset(const std::vector<Vector2>& p, float distance)
{
    // The contour must be counter-clockwise; a negative distance then moves points inwards. The
    // result keeps the count and order of the input, which AppendBand relies on to pair points by
    // index.
    std::vector<Vector2> out(p.size());
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 prev = p[(i + n - 1) % n];
        Vector2 next = p[(i + 1) % n];
        Vector2 e1 = p[i] - prev;
        Vector2 e2 = next - p[i];
        float l1 = e1.Magnitude();
        float l2 = e2.Magnitude();
        // Outward normals of a counter-clockwise contour.
        Vector2 n1 = l1 > 0 ? Vector2{e1.y / l1, -e1.x / l1} : Vector2{};
        Vector2 n2 = l2 > 0 ? Vector2{e2.y / l2, -e2.x / l2} : Vector2{};
        Vector2 bis = n1 + n2;
        float bl = bis.Magnitude();
        // The two normals cancel where the outline folds straight back on itself, leaving no
        // bisector to normalise, so the first edge's normal is used instead.
        if (bl < 1e-6f) {
            out[i] = p[i] + n1 * distance;
            continue;
        }
        bis = bis / bl;
        float cosHalf = bis.x * n1.x + bis.y * n1.y;
        // Dividing by the cosine of the half angle keeps the moved edges `distance` away from the
        // old ones: a square corner has 0.707, so its point moves 1.414 times as far. The limit of
        // 4 meets the formula at 0.25, so there is no jump.
        float mitre = cosHalf > 0.25f ? 1.0f / cosHalf : 4.0f;
        out[i] = p[i] + bis * (distance * mitre);
    }
    return out;
}

// Adds nothing for fewer than three points or a fully transparent colour. `convex` must be true
// only for a contour that really is convex, because the strip does not test for dents.
void AppendFill(const std::vector<Vector2>& contour, bool convex, const ShapePlacement& place, Color color,
                std::vector<ShapeVertex>& out)
{
    if (contour.size() < 3 || color.a <= 0.0f)
        return;
    float rad = place.rotation * kPi / 180.0f;
    float c = std::cos(rad);
    float s = std::sin(rad);
    if (convex) {
        // A zig-zag strip down from the topmost point: each triangle spans a
        // thin band of rows, which a rasteriser walking bounding boxes fills
        // far faster than the long thin triangles of a fan.
        std::vector<Vector2> p(contour.size());
        std::size_t top = 0;
        for (std::size_t i = 0; i < contour.size(); ++i) {
            p[i] = ToScreen(contour[i], place, c, s);
            // Screen y grows downwards, so the topmost point has the smallest y.
            if (p[i].y < p[top].y)
                top = i;
        }
        const std::size_t n = p.size();
        std::size_t a = top;               // walks one way round
        std::size_t b = (top + n - 1) % n; // and the other
        std::size_t next = (a + 1) % n;
        bool fromA = true;
        // Makes n - 2 triangles, advancing the two sides in turn. Four points with the top at 0
        // give (0, 1, 3) and then (1, 2, 3). Listing a, next, b in both branches keeps the
        // contour's winding.
        for (std::size_t made = 0; made + 2 < n; ++made) {
            if (fromA) {
                out.insert(out.end(), {{p[a], color}, {p[next], color}, {p[b], color}});
                a = next;
                next = (b + n - 1) % n;
            } else {
                out.insert(out.end(), {{p[a], color}, {p[next], color}, {p[b], color}});
                b = next;
                next = (a + 1) % n;
            }
            fromA = !fromA;
        }
        return;
    }
    // Triangulation works on the local contour and returns indices into it, so the points are
    // placed on screen afterwards.
    std::vector<int> tris = ShapeMesh::Triangulate(contour);
    for (int index : tris)
        out.push_back({ToScreen(contour[static_cast<std::size_t>(index)], place, c, s), color});
}
} // namespace

namespace {
// A circle's or rounded rectangle's outline depends only on its size, pivot,
// corner radius and segment count: the same sprite drawn at a nearby scale
// reuses the points (curves cost a sine and a cosine per point).
using CurveKey = std::array<std::uint32_t, 7>;

// Floats enter by their bits, so any difference in size or scale makes a separate entry. Colours
// and outline width are left out because they do not affect the contour.
CurveKey KeyOf(const Sprite& sprite, float pixelsPerUnit)
{
    return {static_cast<std::uint32_t>(sprite.shape),     std::bit_cast<std::uint32_t>(sprite.size.x),
            std::bit_cast<std::uint32_t>(sprite.size.y),  std::bit_cast<std::uint32_t>(sprite.pivot.x),
            std::bit_cast<std::uint32_t>(sprite.pivot.y), std::bit_cast<std::uint32_t>(sprite.cornerRadius),
            std::bit_cast<std::uint32_t>(pixelsPerUnit)};
}

std::vector<Vector2> BuildContour(const Sprite& sprite, float pixelsPerUnit);
} // namespace

std::vector<Vector2> ShapeMesh::Contour(const Sprite& sprite, float pixelsPerUnit)
{
    // Polygon points are not part of the key, so two different polygons of equal size would
    // collide in the cache.
    if (sprite.shape == Sprite::Shape::Polygon)
        return BuildContour(sprite, pixelsPerUnit);
    static std::map<CurveKey, std::vector<Vector2>> cache;
    CurveKey key = KeyOf(sprite, pixelsPerUnit);
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    // Dropping everything at 4096 entries bounds the memory when a size or scale keeps changing.
    // Callers hold copies, so clearing does not disturb them.
    if (cache.size() >= 4096)
        cache.clear();
    return cache.emplace(key, BuildContour(sprite, pixelsPerUnit)).first->second;
}

namespace {
std::vector<Vector2> BuildContour(const Sprite& sprite, float pixelsPerUnit)
{
    const float w = sprite.size.x;
    const float h = sprite.size.y;
    // Moves the pivot to (0, 0): a 2 x 2 sprite with pivot (0.5, 0.5) starts at (-1, -1).
    const Vector2 origin{-sprite.pivot.x * w, -sprite.pivot.y * h};
    std::vector<Vector2> points;
    switch (sprite.shape) {
    case Sprite::Shape::Circle: {
        float rx = w * 0.5f;
        float ry = h * 0.5f;
        int n = Segments(2 * kPi * std::max(rx, ry) * pixelsPerUnit, 12, 256);
        points.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
            points.push_back(origin + Vector2{rx + rx * std::cos(a), ry + ry * std::sin(a)});
        }
        break;
    }
    case Sprite::Shape::RoundedRect: {
        // A radius above half the shorter side would make the arcs overlap: a 100 x 40 rectangle
        // with radius 30 is built with 20.
        float r = std::min({sprite.cornerRadius, w * 0.5f, h * 0.5f});
        if (r <= 0.0f) {
            points = {origin, origin + Vector2{w, 0}, origin + Vector2{w, h}, origin + Vector2{0, h}};
            break;
        }
        int n = Segments(kPi * 0.5f * r * pixelsPerUnit, 2, 32);
        const Vector2 centres[4] = {{w - r, r}, {w - r, h - r}, {r, h - r}, {r, r}};
        // Corners run bottom right, top right, top left, bottom left, and each arc starts 90
        // degrees after the previous one, beginning at -90, so the whole outline is
        // counter-clockwise. Both arc ends are included, giving 4 * (n + 1) points, and the
        // straight sides are the gaps between arcs.
        for (int corner = 0; corner < 4; ++corner) {
            float start = -kPi * 0.5f + kPi * 0.5f * static_cast<float>(corner);
            for (int i = 0; i <= n; ++i) {
                float a = start + kPi * 0.5f * static_cast<float>(i) / static_cast<float>(n);
                points.push_back(origin + centres[corner] + Vector2{r * std::cos(a), r * std::sin(a)});
            }
        }
        break;
    }
    case Sprite::Shape::Polygon:
        for (Vector2 p : sprite.points)
            points.push_back(origin + Vector2{p.x * w, p.y * h});
        // Polygon points may be listed either way round; Offset would push clockwise ones in the
        // wrong direction, so they are turned here.
        if (points.size() >= 3 && SignedArea(points) < 0.0f)
            std::reverse(points.begin(), points.end());
        break;
    }
    return points;
}
} // namespace

// Curved shapes are rebuilt as a smaller sprite of the same kind, while polygons have their points
// moved. For width 4, pivot 0 and inset 0.5, the inner width is 3 and the pivot -0.167, which puts
// the left edge 0.5 to the right of the pivot. The floor of 1e-4 keeps the pivot division away
// from zero.
std::vector<Vector2> ShapeMesh::Inset(const Sprite& sprite, float inset, float pixelsPerUnit)
{
    if (sprite.shape == Sprite::Shape::Polygon)
        return Offset(Contour(sprite, pixelsPerUnit), -inset);
    Sprite inner = sprite;
    inner.size = {std::max(sprite.size.x - 2 * inset, 1e-4f), std::max(sprite.size.y - 2 * inset, 1e-4f)};
    // The pivot stays on the same point of the picture.
    inner.pivot = {(sprite.pivot.x * sprite.size.x - inset) / inner.size.x,
                   (sprite.pivot.y * sprite.size.y - inset) / inner.size.y};
    inner.cornerRadius = std::max(sprite.cornerRadius - inset, 0.0f);
    return Contour(inner, pixelsPerUnit);
}

// The sprite's own shape goes first and its parts follow in order, so later parts cover earlier
// ones.
void ShapeMesh::AppendSprite(const Sprite& sprite, const ShapePlacement& place, Color tint,
                             std::vector<ShapeVertex>& out)
{
    AppendShape(sprite, place, tint, out);
    for (const Sprite::Part& part : sprite.parts) {
        Sprite piece;
        piece.shape = part.shape;
        piece.size = part.size;
        // The part's pivot is the sprite's pivot point, in the part's own fractions.
        Vector2 pivotPoint{sprite.pivot.x * sprite.size.x, sprite.pivot.y * sprite.size.y};
        // With the pivot point at x = 1, a part at offset 1.5 and 0.5 wide gets pivot -1, so it
        // starts 0.5 to the right of the pivot. The part's size is the divisor and must not be
        // zero.
        piece.pivot = {(pivotPoint.x - part.offset.x) / part.size.x, (pivotPoint.y - part.offset.y) / part.size.y};
        piece.cornerRadius = part.cornerRadius;
        piece.points = part.points;
        piece.fill = part.fill;
        piece.outline = part.outline;
        piece.outlineWidth = part.outlineWidth;
        AppendShape(piece, place, tint, out);
    }
}

void ShapeMesh::AppendShape(const Sprite& sprite, const ShapePlacement& place, Color tint,
                            std::vector<ShapeVertex>& out)
{
    // The larger axis scale decides the smoothness, and the absolute value lets a mirrored sprite
    // with a negative scale keep its segment count.
    float ppu = std::max(std::abs(place.pixelsPerUnit.x), std::abs(place.pixelsPerUnit.y));
    bool convex = sprite.shape != Sprite::Shape::Polygon;
    Color fill = Tinted(sprite.fill, tint);
    Color line = Tinted(sprite.outline, tint);
    // The outline lies within the sprite's size, so it can be at most half the shorter side wide.
    float width = std::min({sprite.outlineWidth, sprite.size.x * 0.5f, sprite.size.y * 0.5f});
    if (width <= 0.0f || line.a <= 0.0f) {
        AppendFill(Contour(sprite, ppu), convex, place, fill, out);
        return;
    }
    std::vector<Vector2> outer = Contour(sprite, ppu);
    std::vector<Vector2> inner = convex ? Inset(sprite, width, ppu) : Offset(outer, -width);
    AppendFill(inner, convex, place, fill, out);
    // The counts can differ because each contour picks its segments from its own size: radii of 40
    // and 36 pixels give 51 and 46. Points then no longer pair up, and the band is made by
    // offsetting the outer contour instead.
    if (convex && inner.size() == outer.size()) {
        // Same point count: a band between the two contours, exact.
        float rad = place.rotation * kPi / 180.0f;
        float c = std::cos(rad);
        float s = std::sin(rad);
        for (std::size_t i = 0; i < outer.size(); ++i) {
            std::size_t j = (i + 1) % outer.size();
            Vector2 a = ToScreen(outer[i], place, c, s), b = ToScreen(outer[j], place, c, s);
            Vector2 d = ToScreen(inner[i], place, c, s), e = ToScreen(inner[j], place, c, s);
            out.insert(out.end(), {{a, line}, {b, line}, {e, line}, {a, line}, {e, line}, {d, line}});
        }
        return;
    }
    AppendBand(outer, -width, 0.0f, place, line, out);
}

// Draws outside the sprite's edge with a width given in pixels, so it looks equally thick at
// different scales: 3 pixels at 60 pixels per unit is 0.05 units. The early return also protects
// that division.
void ShapeMesh::AppendOuterOutline(const Sprite& sprite, const ShapePlacement& place, float widthPixels, Color color,
                                   std::vector<ShapeVertex>& out)
{
    float ppu = std::max(std::abs(place.pixelsPerUnit.x), std::abs(place.pixelsPerUnit.y));
    if (ppu <= 0.0f || widthPixels <= 0.0f)
        return;
    AppendBand(Contour(sprite, ppu), 0.0f, widthPixels / ppu, place, color, out);
}

// Fills the strip between two offsets of one contour, negative being inwards. Each edge becomes a
// quad of two triangles, and the modulo closes the loop from the last point to the first.
void ShapeMesh::AppendBand(const std::vector<Vector2>& contour, float from, float to, const ShapePlacement& place,
                           Color color, std::vector<ShapeVertex>& out)
{
    if (contour.size() < 3 || color.a <= 0.0f)
        return;
    std::vector<Vector2> a = from == 0.0f ? contour : Offset(contour, from);
    std::vector<Vector2> b = to == 0.0f ? contour : Offset(contour, to);
    float rad = place.rotation * kPi / 180.0f;
    float c = std::cos(rad);
    float s = std::sin(rad);
    for (std::size_t i = 0; i < contour.size(); ++i) {
        std::size_t j = (i + 1) % contour.size();
        Vector2 p = ToScreen(a[i], place, c, s), q = ToScreen(a[j], place, c, s);
        Vector2 r = ToScreen(b[j], place, c, s), t = ToScreen(b[i], place, c, s);
        out.insert(out.end(), {{p, color}, {q, color}, {r, color}, {p, color}, {r, color}, {t, color}});
    }
}

// Takes its centre and radius directly in screen pixels, with no placement. The fan starts at
// angle 0 and its last step reaches the full turn, which closes the disc.
void ShapeMesh::AppendDisc(Vector2 centre, float radius, Color color, std::vector<ShapeVertex>& out)
{
    if (radius <= 0.0f || color.a <= 0.0f)
        return;
    int n = Segments(2 * kPi * radius, 8, 128);
    Vector2 prev = centre + Vector2{radius, 0};
    for (int i = 1; i <= n; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        Vector2 cur = centre + Vector2{radius * std::cos(a), radius * std::sin(a)};
        out.insert(out.end(), {{centre, color}, {prev, color}, {cur, color}});
        prev = cur;
    }
}

// Ear clipping: repeatedly cuts off a convex corner whose triangle holds no other ring vertex.
// Returns index triples into `input`, n - 2 triangles for n points, so a pentagon gives two cuts
// plus the remaining triangle. Fewer than three points give an empty list.
std::vector<int> ShapeMesh::Triangulate(const std::vector<Vector2>& input)
{
    std::vector<int> result;
    if (input.size() < 3)
        return result;
    std::vector<int> ring(input.size());
    for (std::size_t i = 0; i < input.size(); ++i)
        ring[i] = static_cast<int>(i);
    // Reversing the index ring rather than the points accepts clockwise input while the returned
    // indices still refer to the caller's order.
    if (SignedArea(input) < 0.0f)
        std::reverse(ring.begin(), ring.end());
    auto at = [&input](int i) { return input[static_cast<std::size_t>(i)]; };
    // Each pass either removes one vertex or returns, so the loop ends well before this bound.
    std::size_t guard = ring.size() * ring.size() + 8;
    while (ring.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            int a = ring[(i + ring.size() - 1) % ring.size()];
            int b = ring[i];
            int c = ring[(i + 1) % ring.size()];
            if (Cross(at(a), at(b), at(c)) <= 0.0f)
                continue; // reflex or flat corner
            bool empty = true;
            for (int other : ring) {
                if (other != a && other != b && other != c && Inside(at(other), at(a), at(b), at(c))) {
                    empty = false;
                    break;
                }
            }
            if (!empty)
                continue;
            result.insert(result.end(), {a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // The ring has just changed, so the search starts again from its first corner.
            break;
        }
        if (!clipped) {
            // A self-touching or degenerate outline: a fan keeps something drawn.
            for (std::size_t i = 1; i + 1 < ring.size(); ++i)
                result.insert(result.end(), {ring[0], ring[i], ring[i + 1]});
            return result;
        }
    }
    if (ring.size() == 3)
        result.insert(result.end(), {ring[0], ring[1], ring[2]});
    return result;
}

} // namespace Engine
