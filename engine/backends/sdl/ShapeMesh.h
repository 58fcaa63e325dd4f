#pragma once

#include "engine/Color.h"
#include "engine/Sprite.h"
#include "engine/Vector2.h"

#include <vector>

namespace Engine {

// Triangles of a vector sprite in screen pixels, ready for a renderer that
// draws coloured triangles. Shapes are rebuilt at the size they are drawn,
// so curves get as many segments as their pixel size needs and stay crisp
// at any scale.
struct ShapeVertex {
    Vector2 position; // screen pixels
    Color color;
};

// Where a sprite lands on the screen: the screen point of its pivot, pixels
// per world unit along its local x and y (a negative value mirrors), and its
// turn in degrees (counter-clockwise in the world, y up).
struct ShapePlacement {
    Vector2 pivotOnScreen;
    Vector2 pixelsPerUnit{1.0f, 1.0f};
    float rotation = 0.0f;
};

class ShapeMesh {
public:
    // The outline of a sprite in its own units, counter-clockwise, relative to
    // the pivot; curves are split finely enough for `pixelsPerUnit`.
    static std::vector<Vector2> Contour(const Sprite& sprite, float pixelsPerUnit);
    // The same contour shrunk inwards by `inset` units (circles and rounded
    // rectangles exactly; polygons along their vertex bisectors).
    static std::vector<Vector2> Inset(const Sprite& sprite, float inset, float pixelsPerUnit);

    // Appends the filled sprite (fill, then its own outline, then its parts) tinted by `tint`.
    static void AppendSprite(const Sprite& sprite, const ShapePlacement& place, Color tint,
                             std::vector<ShapeVertex>& out);
    // The first shape alone, without the parts.
    static void AppendShape(const Sprite& sprite, const ShapePlacement& place, Color tint,
                            std::vector<ShapeVertex>& out);
    // Appends a band of `widthPixels` around the sprite's contour, outside it
    // (the material outline of a highlighted sprite).
    static void AppendOuterOutline(const Sprite& sprite, const ShapePlacement& place, float widthPixels, Color color,
                                   std::vector<ShapeVertex>& out);

    // Triangulates a simple polygon (either winding) by ear clipping; appends
    // index triples into `points`.
    static std::vector<int> Triangulate(const std::vector<Vector2>& points);
    // A filled disc in screen pixels.
    static void AppendDisc(Vector2 centre, float radius, Color color, std::vector<ShapeVertex>& out);
    // A band between a closed contour and its offset by `outward` (negative:
    // inwards) along the vertex bisectors, in the contour's own units.
    static void AppendBand(const std::vector<Vector2>& contour, float from, float to, const ShapePlacement& place,
                           Color color, std::vector<ShapeVertex>& out);
};

} // namespace Engine
