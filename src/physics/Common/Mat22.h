#pragma once

#include "physics/Common/FixedPoint.h"

namespace KestrowPhysics::Common {

// A 2x2 matrix stored by columns.
struct Mat22 {
    DVector2 ex;
    DVector2 ey;

    Mat22() = default;
    Mat22(const DVector2& c1, const DVector2& c2) : ex(c1), ey(c2) {}
    Mat22(DFloat a11, DFloat a12, DFloat a21, DFloat a22) : ex(a11, a21), ey(a12, a22) {}

    void Set(const DVector2& c1, const DVector2& c2)
    {
        ex = c1;
        ey = c2;
    }
    void SetIdentity();
    void SetZero();

    // The inverse; a singular matrix gives the zero matrix.
    Mat22 Inverse() const;
    // Solves A * x = b; a singular matrix gives zero.
    DVector2 Solve(const DVector2& b) const;

    static void Add(const Mat22& A, const Mat22& B, Mat22& R);
};

} // namespace KestrowPhysics::Common
