#pragma once

#include "physics/Common/Transform.h"

namespace KestrowPhysics::Common {

// The motion of a body over one step: angle and world centre at the end (A, C)
// and at the start (A0, C0), the step fraction Alpha0 that C0 and A0 belong
// to, and the centre in body coordinates.
struct Sweep {
    DFloat A;
    DFloat A0;
    DFloat Alpha0;
    DVector2 C;
    DVector2 C0;
    DVector2 LocalCenter;

    // The transform at the fraction beta of the step.
    void GetTransform(Transform& xf, DFloat beta) const;
    // Moves the start of the sweep forward to the fraction alpha.
    void Advance(DFloat alpha);
    // Brings A0 into [0, 2 pi) and shifts A by the same amount.
    void Normalize();
};

} // namespace KestrowPhysics::Common
