#pragma once

#include "physics/Dynamics/Fixture.h"

// A collision-category asset of the scene editor; nothing reads it (the
// world filters by layer).
struct KRCollisionGroup {
    KestrowPhysics::Dynamics::Category BelongsTo = KestrowPhysics::Dynamics::Category::Cat1;
    bool BelongsToFold = true;
    KestrowPhysics::Dynamics::Category CollidesWith = KestrowPhysics::Dynamics::Category::All;
    bool CollidesWithFold = true;
};
