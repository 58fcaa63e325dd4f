/*
 * Keeps a body shuttling along a line without storing which leg it is on: the body's current
 * velocity tells that.
 */
#include "battle/elements/LinearTrip.h"

#include "physics/Dynamics/Body.h"

namespace LinearTrip {

DVector2 Direction(DVector2 speed, DFloat distance)
{
    DVector2 displacement = speed.Normalized() * distance;
    displacement.Normalize();
    return displacement;
}

void Step(KestrowPhysics::Dynamics::Body& body, DVector2 startPos, DVector2 displacement, DVector2 speed,
          DFloat distance, bool isLoop)
{
    const DVector2 v = body.LinearVelocity();
    if (v == DVector2::Zero())
        return;
    // Signed distance along the unit direction: from start (2, 0) with direction (1, 0), a body at
    // (5, 0) has travelled 3.
    const DFloat travelled = DVector2::Dot(body.Position() - startPos, displacement);
    // The comparison is exact, so any other non-zero velocity counts as the homeward leg.
    if (v == speed) {
        if (travelled > distance) {
            body.SetLinearVelocity(-speed);
            if (!isLoop)
                body.SetLinearVelocity(DVector2::Zero());
        }
    } else if (travelled < DFloat::Zero) {
        body.SetLinearVelocity(speed);
    }
}

} // namespace LinearTrip
