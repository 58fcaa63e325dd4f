#pragma once

#include "math/DVector2.h"

namespace KestrowPhysics::Dynamics {
class Body;
}

// The straight back-and-forth trip of moving grounds, moving thorns and
// moving scene parts: outward at `speed` until more than `distance` along
// the line from the start, then homeward at -speed until behind the start.
namespace LinearTrip {

// The unit direction of the trip: speed normalised, times distance,
// normalised again (against speed for a negative distance).
DVector2 Direction(DVector2 speed, DFloat distance);

// One step of the turn-around rule on the body. A body at rest stays at
// rest; the turn comes in the first step after an end was passed, so the
// body overshoots each end by up to one step of travel. Without isLoop the
// first turn stops the body for good.
void Step(KestrowPhysics::Dynamics::Body& body, DVector2 startPos, DVector2 displacement, DVector2 speed,
          DFloat distance, bool isLoop);

} // namespace LinearTrip
