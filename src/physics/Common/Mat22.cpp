/*
 * Two-by-two matrix operations on columns ex and ey, where Inverse and Solve share the same
 * determinant rule.
 */
#include "physics/Common/Mat22.h"

namespace KestrowPhysics::Common {

void Mat22::SetIdentity()
{
    ex = DVector2(DFloat(1), DFloat(0));
    ey = DVector2(DFloat(0), DFloat(1));
}

void Mat22::SetZero()
{
    ex = DVector2(DFloat(0), DFloat(0));
    ey = DVector2(DFloat(0), DFloat(0));
}

Mat22 Mat22::Inverse() const
{
    DFloat a = ex.x, b = ey.x, c = ex.y, d = ey.y;
    DFloat det = a * d - b * c;
    // A zero determinant is left at zero, so a singular matrix yields the zero matrix instead of a
    // division by zero.
    if (det != DFloat(0))
        det = DFloat(1) / det;
    Mat22 result;
    result.ex.x = det * d;
    result.ex.y = (-det) * c;
    result.ey.x = (-det) * b;
    result.ey.y = det * a;
    return result;
}

DVector2 Mat22::Solve(const DVector2& b) const
{
    DFloat a11 = ex.x, a12 = ey.x, a21 = ex.y, a22 = ey.y;
    DFloat det = a11 * a22 - a12 * a21;
    if (det != DFloat(0))
        det = DFloat(1) / det;
    // Cramer's rule: ex (2, 0), ey (0, 4) and b (2, 4) give det 0.125 and the solution (1, 1).
    return DVector2(det * (a22 * b.x - a12 * b.y), det * (a11 * b.y - a21 * b.x));
}

void Mat22::Add(const Mat22& A, const Mat22& B, Mat22& R)
{
    R.ex = A.ex + B.ex;
    R.ey = A.ey + B.ey;
}

} // namespace KestrowPhysics::Common
