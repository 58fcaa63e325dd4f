/*
 * Supplies the stateless products that move points and directions between body and world space.
 * Mul applies a rotation or transform and MulT applies its inverse, so MulT(T, Mul(T, v)) returns
 * v up to truncation. The inverse needs no division, because a rotation's inverse is its
 * transpose; this holds only while s and c describe a unit rotation. Transforms are composed from
 * the rotation overloads.
 */
#pragma once

#include "math/FVector3.h"
#include "physics/Common/Transform.h"

namespace KestrowPhysics::Common {

struct Mat22;
struct Mat33;

// Vector, rotation and transform arithmetic of the collision world. Each
// product is one DFloat multiplication (truncated), terms are combined left
// to right as written, and a factor written (-s) is negated before the
// product.
class MathUtils {
public:
    // Overlays the low 32 bits of a DFloat's raw value with an integer.
    struct FloatConverter {
        // The two fields have separate storage: writing i leaves x unchanged, so InvSqrt carries
        // the bits across itself.
        DFloat x;
        int i = 0;
    };

    // Positive when b lies counter-clockwise of a, zero when they are parallel.
    static DFloat Cross(const DVector2& a, const DVector2& b) { return a.x * b.y - a.y * b.x; }
    // A clockwise quarter turn scaled by s: (1, 0) with s = 1 gives (0, -1). The overload with the
    // scalar first turns the other way, so the argument order matters.
    static DVector2 Cross(const DVector2& a, DFloat s) { return DVector2(s * a.y, (-s) * a.x); }
    static DVector2 Cross(DFloat s, const DVector2& a) { return DVector2((-s) * a.y, s * a.x); }
    static FVector3 Cross(const FVector3& a, const FVector3& b);
    static DFloat Dot(const FVector3& a, const FVector3& b);

    static DVector2 Abs(const DVector2& v) { return DVector2(DFloat::Abs(v.x), DFloat::Abs(v.y)); }

    static DVector2 Mul(const Mat22& A, const DVector2& v);
    static DVector2 MulT(const Mat22& A, const DVector2& v);
    static FVector3 Mul(const Mat33& A, const FVector3& v);
    static DVector2 Mul22(const Mat33& A, const DVector2& v);

    static DVector2 Mul(const Rot& q, const DVector2& v)
    {
        return DVector2(q.c * v.x - q.s * v.y, q.s * v.x + q.c * v.y);
    }
    static DVector2 MulT(const Rot& q, const DVector2& v)
    {
        return DVector2(q.c * v.x + q.s * v.y, (-q.s) * v.x + q.c * v.y);
    }
    static DVector2 Mul(const Transform& T, const DVector2& v)
    {
        // Rotates first, then translates.
        return DVector2(T.q.c * v.x - T.q.s * v.y + T.p.x, T.q.s * v.x + T.q.c * v.y + T.p.y);
    }
    static DVector2 MulT(const Transform& T, const DVector2& v)
    {
        // The translation must be removed before rotating back, the reverse of the order in Mul.
        DFloat px = v.x - T.p.x;
        DFloat py = v.y - T.p.y;
        return DVector2(T.q.c * px + T.q.s * py, (-T.q.s) * px + T.q.c * py);
    }
    static Rot Mul(const Rot& q, const Rot& r)
    {
        Rot qr;
        // The angle-sum formulas: the result turns by the angle of q plus that of r without
        // calling Sin or Cos.
        qr.s = q.s * r.c + q.c * r.s;
        qr.c = q.c * r.c - q.s * r.s;
        return qr;
    }
    static Rot MulT(const Rot& q, const Rot& r)
    {
        Rot qr;
        // The angle-difference formulas: the result turns by the angle of r minus that of q.
        qr.s = q.c * r.s - q.s * r.c;
        qr.c = q.c * r.c + q.s * r.s;
        return qr;
    }
    static Transform Mul(const Transform& A, const Transform& B)
    {
        Transform C;
        // The result applies B first and then A, so B's position is rotated by A before A's
        // position is added.
        C.q = Mul(A.q, B.q);
        C.p = Mul(A.q, B.p) + A.p;
        return C;
    }
    static Transform MulT(const Transform& A, const Transform& B)
    {
        Transform C;
        // The pose of B as seen from the frame of A.
        C.q = MulT(A.q, B.q);
        C.p = MulT(A.q, B.p - A.p);
        return C;
    }

    // A counter-clockwise quarter turn: (1, 0) becomes (0, 1).
    static DVector2 Skew(const DVector2& v) { return DVector2(-v.y, v.x); }

    template <typename T>
    static void Swap(T& a, T& b)
    {
        T tmp = a;
        a = b;
        b = tmp;
    }

    static bool IsValid(DFloat x) { return !DFloat::IsNaN(x) && !DFloat::IsInfinity(x); }
    static bool IsValid(const DVector2& v) { return IsValid(v.x) && IsValid(v.y); }

    // Bit trick on the raw value (see the implementation); deterministic but
    // not an inverse square root of fixed-point numbers.
    static DFloat InvSqrt(DFloat x);

    static int Clamp(int a, int low, int high);
    // As in the integer version, low wins when the bounds are swapped.
    static DFloat Clamp(DFloat a, DFloat low, DFloat high) { return DFloat::Max(low, DFloat::Min(a, high)); }
    static DVector2 Clamp(const DVector2& a, const DVector2& low, const DVector2& high)
    {
        // Each component is limited on its own.
        return DVector2::Max(low, DVector2::Min(a, high));
    }

    static DFloat VectorAngle(const DVector2& p1, const DVector2& p2);
    static DFloat Area(const DVector2& a, const DVector2& b, const DVector2& c);
    static bool Collinear(const DVector2& a, const DVector2& b, const DVector2& c, DFloat tolerance);
    static bool Collinear(const DVector2& a, const DVector2& b, const DVector2& c);
    static bool FloatEquals(DFloat value1, DFloat value2);
    static bool FloatEquals(DFloat value1, DFloat value2, DFloat delta);
    static bool FloatInRange(DFloat value, DFloat min, DFloat max) { return value >= min && value <= max; }
};

} // namespace KestrowPhysics::Common
