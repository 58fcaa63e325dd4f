#pragma once

#include "physics/Common/FixedPoint.h"

namespace KestrowPhysics::Dynamics {

// The step record: its length, the ratio to the previous step (computed,
// never read) and the inverse length.
struct TimeStep {
    DFloat dt;
    DFloat dtRatio;
    DFloat inv_dt;
};

// A body's centre and angle.
struct Position {
    DVector2 c;
    DFloat a;
};

// A body's linear and angular velocity.
struct Velocity {
    DVector2 v;
    DFloat w;
};

// Declared for the solver interface; the world does not use it.
struct SolverData {
    TimeStep step;
    Position* positions = nullptr;
    Velocity* velocities = nullptr;
};

} // namespace KestrowPhysics::Dynamics
