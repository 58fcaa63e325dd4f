#pragma once

#include "engine/Backend.h"
#include "engine/Vector2.h"

#include <vector>

namespace Engine {

class GameObject;
class Graphic;

// The UI pass: lays the canvases out, draws their graphics and finds what a
// pointer is over. Graphics draw canvas by canvas (lower sorting order
// first, equal orders in order of creation), each canvas depth first in
// hierarchy order; a hit is the last drawn graphic under the point that is
// a raycast target, on an enabled canvas, not under a group that blocks no
// hits, and inside every mask above it.
class UiSystem {
public:
    struct Placed {
        Graphic* graphic = nullptr;
        UiDraw item;
        bool visible = true; // false: hit but not drawn (an empty text, an unfilled image)
    };
    // The graphics of this frame in drawing order, laid out and placed.
    static std::vector<Placed> Collect();
    static void Render(Backend& backend);
    // The object hit at a screen point (the input seam's default hit test).
    static GameObject* Raycast(Vector2 screen);
};

} // namespace Engine
