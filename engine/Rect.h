#pragma once

#include "engine/Vector2.h"

namespace Engine {

// A screen rectangle: x, y of the top-left corner, width and height, in pixels.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const Rect&) const = default;
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

} // namespace Engine
