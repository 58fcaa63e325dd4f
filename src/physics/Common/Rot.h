#pragma once

#include <string>

#include "physics/Common/FixedPoint.h"

namespace KestrowPhysics::Common {

// A rotation stored as its sine and cosine.
struct Rot {
    DFloat s;
    DFloat c;

    Rot() = default;
    explicit Rot(DFloat angle) { Set(angle); }

    // Angle in radians.
    void Set(DFloat angle)
    {
        s = DFloat::Sin(angle);
        c = DFloat::Cos(angle);
    }

    void SetIdentity()
    {
        s = DFloat(0);
        c = DFloat(1);
    }

    DFloat GetAngle() const { return DFloat::Atan2(s, c); }
    DVector2 GetXAxis() const { return DVector2(c, s); }
    DVector2 GetYAxis() const { return DVector2(-s, c); }

    std::string ToString() const;
};

} // namespace KestrowPhysics::Common
