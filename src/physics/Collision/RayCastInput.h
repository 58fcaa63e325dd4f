#pragma once

#include "physics/Common/FixedPoint.h"

namespace KestrowPhysics::Collision {

// A segment from Point1 towards Point2, searched up to MaxFraction of its length.
struct RayCastInput {
    DFloat MaxFraction;
    DVector2 Point1;
    DVector2 Point2;
};

// Where a ray cast hit: the fraction of the segment and the surface normal.
struct RayCastOutput {
    DFloat Fraction;
    DVector2 Normal;
};

} // namespace KestrowPhysics::Collision
