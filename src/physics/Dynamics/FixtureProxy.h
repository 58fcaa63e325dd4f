#pragma once

#include "physics/Collision/AABB.h"

namespace KestrowPhysics::Dynamics {

class Fixture;

// One broad-phase proxy of a fixture: the fat box of one child of its shape.
struct FixtureProxy {
    Collision::AABB AABB;
    int ChildIndex = 0;
    Dynamics::Fixture* Fixture = nullptr;
    int ProxyId = -1;
};

} // namespace KestrowPhysics::Dynamics
