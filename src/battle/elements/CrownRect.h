#pragma once

#include "battle/elements/SElement.h"
#include "math/DVector2.h"

// A whole-number width and height.
struct IntSize {
    int x = 0;
    int y = 0;
};

// A crown area: keeps generateNum crowns on the map, each coming back at a
// random point of the area cdTime seconds after it died. It has no body.
class CrownRect : public SElement {
public:
    // Editor switch; not read by the game.
    bool edit = false;
    float cdTime = 0.0f;
    int generateNum = 0;
    // Width and height in world units, about the area's position raised to
    // whole numbers.
    IntSize size;
    DVector2 m_min;
    DVector2 m_max;

    void AddToTrace(StateTrace& trace) const override;

protected:
    // Registers (no body), computes the corners and makes the crowns, which
    // take the ids after the area's.
    void OnAwake() override;
};
