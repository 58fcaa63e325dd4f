#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"

#include <string>
#include <vector>

namespace Engine {

// A placeholder picture of an atlas: one vector shape, drawn crisply at any
// scale. Size is in world units (and pixels at the 100-per-unit reference
// scale of the UI); the pivot is the point of the shape that sits on its
// object's position, from (0, 0) bottom left to (1, 1) top right.
struct Sprite {
    enum class Shape { RoundedRect, Circle, Polygon };

    // A further shape drawn over the first, placed by its lower left corner
    // in the sprite's units from the sprite's lower left corner.
    struct Part {
        Shape shape = Shape::RoundedRect;
        Vector2 offset;
        Vector2 size{1.0f, 1.0f};
        float cornerRadius = 0.0f;
        std::vector<Vector2> points;
        Color fill = Color::White();
        Color outline = Color::Clear();
        float outlineWidth = 0.0f;
    };

    std::string name;
    std::string atlas; // the atlas name it belongs to
    Shape shape = Shape::RoundedRect;
    Vector2 size{1.0f, 1.0f};
    Vector2 pivot{0.5f, 0.5f};
    float cornerRadius = 0.0f;   // rounded rectangles, in the units of size
    std::vector<Vector2> points; // polygons, in 0..1 of size from bottom left
    Color fill = Color::White();
    Color outline = Color::Clear();
    float outlineWidth = 0.0f;
    std::string label;       // optional short text drawn over the shape
    std::vector<Part> parts; // drawn in order after the first shape
};

} // namespace Engine
