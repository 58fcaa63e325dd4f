/*
 * Implements the matrix products, the angle and area measures and the tolerant comparisons that
 * are too long or too dependent on the matrix types for the header. The functions keep no state.
 * Area feeds Collinear, and both Collinear and the three-argument FloatEquals end in FloatInRange,
 * whose bounds are inclusive.
 */
#include "physics/Common/MathUtils.h"

#include <cstdint>

#include "physics/Common/Mat22.h"
#include "physics/Common/Mat33.h"

namespace KestrowPhysics::Common {

FVector3 MathUtils::Cross(const FVector3& a, const FVector3& b)
{
    return FVector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

DFloat MathUtils::Dot(const FVector3& a, const FVector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

DVector2 MathUtils::Mul(const Mat22& A, const DVector2& v)
{
    return DVector2(A.ex.x * v.x + A.ey.x * v.y, A.ex.y * v.x + A.ey.y * v.y);
}

DVector2 MathUtils::MulT(const Mat22& A, const DVector2& v)
{
    // Dotting with the columns multiplies by the transpose, which undoes Mul when A is a pure
    // rotation.
    return DVector2(DVector2::Dot(v, A.ex), DVector2::Dot(v, A.ey));
}

FVector3 MathUtils::Mul(const Mat33& A, const FVector3& v) { return A.ex * v.x + A.ey * v.y + A.ez * v.z; }

DVector2 MathUtils::Mul22(const Mat33& A, const DVector2& v)
{
    return DVector2(A.ex.x * v.x + A.ey.x * v.y, A.ex.y * v.x + A.ey.y * v.y);
}

DFloat MathUtils::InvSqrt(DFloat x)
{
    DFloat xhalf = DFloat(0.5f) * x;
    FloatConverter convert;
    convert.x = x;
    std::int64_t raw = x.GetRaw();
    // Only the low 32 bits of the raw value take part in the trick.
    convert.i = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(raw)));
    // The subtraction is done unsigned so that it wraps; signed overflow would be undefined.
    convert.i =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(0x5f3759df) - static_cast<std::uint32_t>(convert.i >> 1));
    // The untouched high half is joined with the new low half.
    std::uint64_t high = static_cast<std::uint64_t>(raw) & 0xFFFFFFFF00000000ull;
    convert.x.SetRaw(static_cast<std::int64_t>(high | static_cast<std::uint32_t>(convert.i)));
    DFloat y = convert.x;
    return y * (DFloat(1.5f) - xhalf * y * y);
}

int MathUtils::Clamp(int a, int low, int high)
{
    // The lower bound is applied last, so it wins if the bounds are swapped: Clamp(5, 10, 3) gives
    // 10.
    int m = a < high ? a : high;
    return low > m ? low : m;
}

DFloat MathUtils::VectorAngle(const DVector2& p1, const DVector2& p2)
{
    DFloat pi(3.141592653589793);
    DFloat twoPi(6.283185307179586);
    DFloat theta1 = DFloat::Atan2(p1.y, p1.x);
    DFloat theta2 = DFloat::Atan2(p2.y, p2.x);
    DFloat dtheta = theta2 - theta1;
    // Brings the difference back to the short way round: angles 3 and -3 differ by -6, which
    // becomes about 0.283.
    while (dtheta > pi)
        dtheta = dtheta - twoPi;
    while (dtheta < -pi)
        dtheta = dtheta + twoPi;
    return dtheta;
}

DFloat MathUtils::Area(const DVector2& a, const DVector2& b, const DVector2& c)
{
    // Twice the signed triangle area, positive when a, b, c run counter-clockwise: (0,0), (1,0),
    // (0,1) gives 1.
    return a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y);
}

bool MathUtils::Collinear(const DVector2& a, const DVector2& b, const DVector2& c, DFloat tolerance)
{
    return FloatInRange(Area(a, b, c), -tolerance, tolerance);
}

bool MathUtils::Collinear(const DVector2& a, const DVector2& b, const DVector2& c)
{
    return Collinear(a, b, c, DFloat(0));
}

// Equal means at most one raw step apart.
bool MathUtils::FloatEquals(DFloat value1, DFloat value2) { return DFloat::Abs(value1 - value2) <= RawDFloat(1); }

bool MathUtils::FloatEquals(DFloat value1, DFloat value2, DFloat delta)
{
    return FloatInRange(value1, value2 - delta, value2 + delta);
}

} // namespace KestrowPhysics::Common
