/*
 * Declares the column matrix and its solvers; the 22 variants use only the upper-left block, and
 * the inverses are written to M instead of being returned.
 */
#pragma once

#include "math/FVector3.h"
#include "physics/Common/FixedPoint.h"

namespace KestrowPhysics::Common {

// A 3x3 matrix stored by columns.
struct Mat33 {
    FVector3 ex;
    FVector3 ey;
    FVector3 ez;

    Mat33() = default;
    Mat33(const FVector3& c1, const FVector3& c2, const FVector3& c3) : ex(c1), ey(c2), ez(c3) {}

    void SetZero();
    FVector3 Solve33(const FVector3& b) const;
    DVector2 Solve22(const DVector2& b) const;
    void GetInverse22(Mat33& M) const;
    void GetSymInverse33(Mat33& M) const;
};

} // namespace KestrowPhysics::Common
