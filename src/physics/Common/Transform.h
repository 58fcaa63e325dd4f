/*
 * Pairs a position with a rotation; MathUtils applies q to a point before adding p.
 */
#pragma once

#include "physics/Common/Rot.h"

namespace KestrowPhysics::Common {

// A position and a rotation.
struct Transform {
    DVector2 p;
    Rot q;

    Transform() = default;
    Transform(const DVector2& position, const Rot& rotation) : p(position), q(rotation) {}

    void Set(const DVector2& position, DFloat angle)
    {
        p = position;
        // The angle is kept only as sine and cosine, so whole turns are lost.
        q.Set(angle);
    }

    void SetIdentity()
    {
        p = DVector2(DFloat(0), DFloat(0));
        q.SetIdentity();
    }
};

} // namespace KestrowPhysics::Common
