/*
 * Solves and inverts small linear systems held as columns, using determinants and cofactors. A
 * zero determinant is kept as the scale factor instead of being divided by, so a singular matrix
 * yields zeros rather than a failure.
 */
#include "physics/Common/Mat33.h"

#include "physics/Common/Mat22.h"
#include "physics/Common/MathUtils.h"

namespace KestrowPhysics::Common {

void Mat33::SetZero()
{
    ex = FVector3::Zero();
    ey = FVector3::Zero();
    ez = FVector3::Zero();
}

FVector3 Mat33::Solve33(const FVector3& b) const
{
    DFloat det = MathUtils::Dot(ex, MathUtils::Cross(ey, ez));
    if (det != DFloat(0))
        det = DFloat(1) / det;
    // Cramer's rule: each component is the determinant with b in place of one column, times the
    // reciprocal of the full determinant.
    return FVector3(det * MathUtils::Dot(b, MathUtils::Cross(ey, ez)),
                    det * MathUtils::Dot(ex, MathUtils::Cross(b, ez)),
                    det * MathUtils::Dot(ex, MathUtils::Cross(ey, b)));
}

DVector2 Mat33::Solve22(const DVector2& b) const
{
    // The upper-left 2x2 block.
    return Mat22(ex.x, ey.x, ex.y, ey.y).Solve(b);
}

void Mat33::GetInverse22(Mat33& M) const
{
    // Read into locals before M is written, so M may be this same matrix.
    DFloat a = ex.x, b = ey.x, c = ex.y, d = ey.y;
    DFloat det = a * d - b * c;
    if (det != DFloat(0))
        det = DFloat(1) / det;
    M.ex.x = det * d;
    M.ey.x = (-det) * b;
    M.ex.z = DFloat(0);
    M.ex.y = (-det) * c;
    M.ey.y = det * a;
    M.ey.z = DFloat(0);
    M.ez.x = DFloat(0);
    M.ez.y = DFloat(0);
    M.ez.z = DFloat(0);
}

void Mat33::GetSymInverse33(Mat33& M) const
{
    DFloat det = MathUtils::Dot(ex, MathUtils::Cross(ey, ez));
    if (det != DFloat(0))
        det = DFloat(1) / det;
    // The cofactors read only the diagonal and the entries above it, so the matrix must be
    // symmetric; the other half of M is mirrored from the computed half.
    DFloat a11 = ex.x, a12 = ey.x, a13 = ez.x;
    DFloat a22 = ey.y, a23 = ez.y;
    DFloat a33 = ez.z;
    M.ex.x = det * (a22 * a33 - a23 * a23);
    M.ex.y = det * (a13 * a23 - a12 * a33);
    M.ex.z = det * (a12 * a23 - a13 * a22);
    M.ey.x = M.ex.y;
    M.ey.y = det * (a11 * a33 - a13 * a13);
    M.ey.z = det * (a13 * a12 - a11 * a23);
    M.ez.x = M.ex.z;
    M.ez.y = M.ey.z;
    M.ez.z = det * (a11 * a22 - a12 * a12);
}

} // namespace KestrowPhysics::Common
