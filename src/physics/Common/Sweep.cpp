/*
 * Interpolates a body's motion within one step, blending centre and angle linearly between start
 * and end.
 */
#include "physics/Common/Sweep.h"

#include "physics/Common/MathUtils.h"

namespace KestrowPhysics::Common {

void Sweep::GetTransform(Transform& xf, DFloat beta) const
{
    DFloat one(1);
    xf.p = DVector2((one - beta) * C0.x + beta * C.x, (one - beta) * C0.y + beta * C.y);
    DFloat angle = (one - beta) * A0 + beta * A;
    xf.q.Set(angle);
    // Uses the rotation just set to step from the centre back to the body origin.
    xf.p = xf.p - MathUtils::Mul(xf.q, LocalCenter);
}

void Sweep::Advance(DFloat alpha)
{
    DFloat one(1);
    // The share of the remaining motion: from 0.5 to 0.75 is beta 0.5. Alpha0 must be below 1.
    DFloat beta = (alpha - Alpha0) / (one - Alpha0);
    C0 = DVector2((one - beta) * C0.x + beta * C.x, (one - beta) * C0.y + beta * C.y);
    A0 = (one - beta) * A0 + beta * A;
    Alpha0 = alpha;
}

void Sweep::Normalize()
{
    DFloat twoPi = RawDFloat(411774);
    DFloat d = twoPi * DFloat::Floor(A0 / twoPi);
    // Equal shifts keep A - A0 unchanged.
    A0 = A0 - d;
    A = A - d;
}

} // namespace KestrowPhysics::Common
