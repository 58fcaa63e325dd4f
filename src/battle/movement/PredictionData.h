#pragma once

#include "math/DVector2.h"

// One point of the drawn path prediction: where it lies and how its sprite
// turns (vy / vx of the velocity, and 180 degrees when the velocity points
// left).
class PredictionData {
public:
    DVector2 pos;
    float slope = 0.0f;
    float slopeAngleAdjust = 0.0f;
};
