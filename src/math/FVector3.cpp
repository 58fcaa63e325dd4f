/*
 * Implements a three-component vector: fixed directions, per-axis arithmetic, products, distances,
 * interpolation and transformation by an FMatrix. The formulas live in the forms that write
 * through a last reference parameter, and the value-returning forms near the end only call those,
 * so a formula is changed in one place. Some reference forms build on a returning one in turn:
 * Distance takes the root of DistanceSquared, and Normalize divides by Distance from Zero().
 * Interpolation, clamping and min/max go to MathHelper one axis at a time. The overloads taking
 * arrays throw.
 */
#include "math/FVector3.h"

#include "core/Errors.h"
#include "math/FMatrix.h"
#include "math/MathHelper.h"

// The shared directions, built from single-precision literals.
FVector3 FVector3::Zero() { return {DFloat(0.0f), DFloat(0.0f), DFloat(0.0f)}; }
FVector3 FVector3::One() { return {DFloat(1.0f), DFloat(1.0f), DFloat(1.0f)}; }
FVector3 FVector3::UnitX() { return {DFloat(1.0f), DFloat(0.0f), DFloat(0.0f)}; }
FVector3 FVector3::UnitY() { return {DFloat(0.0f), DFloat(1.0f), DFloat(0.0f)}; }
FVector3 FVector3::UnitZ() { return {DFloat(0.0f), DFloat(0.0f), DFloat(1.0f)}; }
FVector3 FVector3::Up() { return {DFloat(0.0f), DFloat(1.0f), DFloat(0.0f)}; }
FVector3 FVector3::Down() { return {DFloat(0.0f), DFloat(-1.0f), DFloat(0.0f)}; }
FVector3 FVector3::Right() { return {DFloat(1.0f), DFloat(0.0f), DFloat(0.0f)}; }
FVector3 FVector3::Left() { return {DFloat(-1.0f), DFloat(0.0f), DFloat(0.0f)}; }
// Forward is negative Z, so X is right, Y is up and Z points backward. FMatrix::Forward() follows
// the same convention by negating row 3.
FVector3 FVector3::Forward() { return {DFloat(0.0f), DFloat(0.0f), DFloat(-1.0f)}; }
FVector3 FVector3::Backward() { return {DFloat(0.0f), DFloat(0.0f), DFloat(1.0f)}; }

void FVector3::Add(const FVector3& a, const FVector3& b, FVector3& result)
{
    // The braced list is a complete temporary before it is assigned, so result may be the same
    // object as a or b. The other reference forms that fill a vector keep this pattern.
    result = {a.x + b.x, a.y + b.y, a.z + b.z};
}

void FVector3::Subtract(const FVector3& a, const FVector3& b, FVector3& result)
{
    result = {a.x - b.x, a.y - b.y, a.z - b.z};
}

void FVector3::Negate(const FVector3& a, FVector3& result) { result = {-a.x, -a.y, -a.z}; }

void FVector3::Multiply(const FVector3& a, const FVector3& b, FVector3& result)
{
    // Multiplies axis by axis, which is neither Dot nor Cross: (1, 2, 3) and (4, 5, 6) give (4,
    // 10, 18).
    result = {a.x * b.x, a.y * b.y, a.z * b.z};
}

void FVector3::Multiply(const FVector3& a, DFloat s, FVector3& result) { result = {a.x * s, a.y * s, a.z * s}; }

void FVector3::Divide(const FVector3& a, const FVector3& b, FVector3& result)
{
    // Each axis has its own divisor, so a single zero component in b is enough to cause a division
    // by zero.
    result = {a.x / b.x, a.y / b.y, a.z / b.z};
}

void FVector3::Divide(const FVector3& a, DFloat s, FVector3& result)
{
    // One division and three multiplications: for s = 4, k is 0.25 and (8, 4, 2) becomes (2, 1,
    // 0.5). Where 1 / s is not exact, the result can differ by rounding from dividing each
    // component by s.
    const DFloat k = DFloat::One / s;
    result = {a.x * k, a.y * k, a.z * k};
}

void FVector3::Dot(const FVector3& a, const FVector3& b, DFloat& result) { result = a.x * b.x + a.y * b.y + a.z * b.z; }

void FVector3::Cross(const FVector3& a, const FVector3& b, FVector3& result)
{
    // The middle term is the negated minor, which keeps the product right-handed: (1, 0, 0) cross
    // (0, 1, 0) gives (0, 0, 1). Swapping a and b flips the sign. Assigning the components to
    // result one by one would break calls where result is also a or b, because the new x would
    // feed into the later terms.
    result = {a.y * b.z - b.y * a.z, -(a.x * b.z - b.x * a.z), a.x * b.y - b.x * a.y};
}

void FVector3::DistanceSquared(const FVector3& a, const FVector3& b, DFloat& result)
{
    // Squaring drops the sign of the difference, so the order of a and b does not matter. For (1,
    // 2, 3) and (4, 6, 3), e is (-3, -4, 0) and the result is 9 + 16 + 0 = 25.
    const FVector3 e = a - b;
    result = e.x * e.x + e.y * e.y + e.z * e.z;
}

void FVector3::Distance(const FVector3& a, const FVector3& b, DFloat& result)
{
    // Costs a square root on top of DistanceSquared, so code that only compares distances can
    // compare the squares instead.
    result = DFloat::Sqrt(DistanceSquared(a, b));
}

void FVector3::Normalize(const FVector3& v, FVector3& result)
{
    // The length of v is the divisor, so v must not be the zero vector. For (3, 0, 4) the distance
    // is 5 and k is 0.2, giving (0.6, 0, 0.8).
    const DFloat k = DFloat::One / Distance(v, Zero());
    result = {v.x * k, v.y * k, v.z * k};
}

void FVector3::Reflect(const FVector3& vector, const FVector3& normal, FVector3& result)
{
    // Assumes normal has length 1; otherwise the subtracted part is scaled by its squared length.
    // For vector (1, -1, 0) and normal (0, 1, 0) the dot product is -1 and twiceDot is -2, so y
    // becomes -1 + 2 = 1 and the result is (1, 1, 0).
    const DFloat twiceDot = DFloat(2) * Dot(vector, normal);
    result = {vector.x - twiceDot * normal.x, vector.y - twiceDot * normal.y, vector.z - twiceDot * normal.z};
}

void FVector3::Lerp(const FVector3& value1, const FVector3& value2, DFloat amount, FVector3& result)
{
    // One amount drives all three axes, so they advance together.
    result = {MathHelper::Lerp(value1.x, value2.x, amount), MathHelper::Lerp(value1.y, value2.y, amount),
              MathHelper::Lerp(value1.z, value2.z, amount)};
}

void FVector3::Barycentric(const FVector3& value1, const FVector3& value2, const FVector3& value3, DFloat amount1,
                           DFloat amount2, FVector3& result)
{
    result = {MathHelper::Barycentric(value1.x, value2.x, value3.x, amount1, amount2),
              MathHelper::Barycentric(value1.y, value2.y, value3.y, amount1, amount2),
              MathHelper::Barycentric(value1.z, value2.z, value3.z, amount1, amount2)};
}

void FVector3::CatmullRom(const FVector3& value1, const FVector3& value2, const FVector3& value3,
                          const FVector3& value4, DFloat amount, FVector3& result)
{
    result = {MathHelper::CatmullRom(value1.x, value2.x, value3.x, value4.x, amount),
              MathHelper::CatmullRom(value1.y, value2.y, value3.y, value4.y, amount),
              MathHelper::CatmullRom(value1.z, value2.z, value3.z, value4.z, amount)};
}

void FVector3::Hermite(const FVector3& value1, const FVector3& tangent1, const FVector3& value2,
                       const FVector3& tangent2, DFloat amount, FVector3& result)
{
    // The arguments alternate between value and tangent. All are DFloat, so the compiler would not
    // catch a swapped pair; keep the order the same on each line.
    result = {MathHelper::Hermite(value1.x, tangent1.x, value2.x, tangent2.x, amount),
              MathHelper::Hermite(value1.y, tangent1.y, value2.y, tangent2.y, amount),
              MathHelper::Hermite(value1.z, tangent1.z, value2.z, tangent2.z, amount)};
}

void FVector3::SmoothStep(const FVector3& value1, const FVector3& value2, DFloat amount, FVector3& result)
{
    result = {MathHelper::SmoothStep(value1.x, value2.x, amount), MathHelper::SmoothStep(value1.y, value2.y, amount),
              MathHelper::SmoothStep(value1.z, value2.z, amount)};
}

void FVector3::Clamp(const FVector3& value1, const FVector3& min, const FVector3& max, FVector3& result)
{
    // Limits each axis separately, so the result is held to a box between min and max, not to a
    // maximum length, and the direction may change.
    result = {MathHelper::Clamp(value1.x, min.x, max.x), MathHelper::Clamp(value1.y, min.y, max.y),
              MathHelper::Clamp(value1.z, min.z, max.z)};
}

void FVector3::Min(const FVector3& value1, const FVector3& value2, FVector3& result)
{
    // Chosen per axis, so the result may equal neither input: (1, 5, 0) and (3, 2, 0) give (1, 2,
    // 0).
    result = {MathHelper::Min(value1.x, value2.x), MathHelper::Min(value1.y, value2.y),
              MathHelper::Min(value1.z, value2.z)};
}

void FVector3::Max(const FVector3& value1, const FVector3& value2, FVector3& result)
{
    result = {MathHelper::Max(value1.x, value2.x), MathHelper::Max(value1.y, value2.y),
              MathHelper::Max(value1.z, value2.z)};
}

void FVector3::Transform(const FVector3& position, const FMatrix& m, FVector3& result)
{
    // Treats position as a row vector with a fourth component of 1, which is why row 4 is added
    // unscaled. The fourth column is not read and there is no division by w, so a projection
    // matrix does not give perspective-divided coordinates here.
    result = {position.x * m.M11 + position.y * m.M21 + position.z * m.M31 + m.M41,
              position.x * m.M12 + position.y * m.M22 + position.z * m.M32 + m.M42,
              position.x * m.M13 + position.y * m.M23 + position.z * m.M33 + m.M43};
}

void FVector3::TransformNormal(const FVector3& normal, const FMatrix& m, FVector3& result)
{
    // The same sums without row 4, so moving an object leaves its directions unchanged. The result
    // is not renormalised: a scale in m also scales the length.
    result = {normal.x * m.M11 + normal.y * m.M21 + normal.z * m.M31,
              normal.x * m.M12 + normal.y * m.M22 + normal.z * m.M32,
              normal.x * m.M13 + normal.y * m.M23 + normal.z * m.M33};
}

void FVector3::Transform(const FVector3*, const FMatrix&, FVector3*)
{
    // Throws before touching either array, so the destination keeps its contents. To transform
    // several points, loop over the single-vector Transform.
    throw NotImplementedError("FVector3.Transform over arrays is not implemented.");
}

void FVector3::Transform(const FVector3*, int, const FMatrix&, FVector3*, int, int)
{
    throw NotImplementedError("FVector3.Transform over arrays is not implemented.");
}

void FVector3::TransformNormal(const FVector3*, const FMatrix&, FVector3*)
{
    throw NotImplementedError("FVector3.TransformNormal over arrays is not implemented.");
}

void FVector3::TransformNormal(const FVector3*, int, const FMatrix&, FVector3*, int, int)
{
    throw NotImplementedError("FVector3.TransformNormal over arrays is not implemented.");
}

// The returning forms delegate to the reference forms.
#define QUORVEL_RETURNING_FORM(Type, call, ...) \
    Type result;                                \
    call(__VA_ARGS__, result);                  \
    return result

// The extra result argument makes overload resolution pick the reference form, so this does not
// call itself.
FVector3 FVector3::Add(FVector3 a, FVector3 b) { QUORVEL_RETURNING_FORM(FVector3, Add, a, b); }
FVector3 FVector3::Subtract(FVector3 a, FVector3 b) { QUORVEL_RETURNING_FORM(FVector3, Subtract, a, b); }
FVector3 FVector3::Negate(FVector3 a) { QUORVEL_RETURNING_FORM(FVector3, Negate, a); }
FVector3 FVector3::Multiply(FVector3 a, FVector3 b) { QUORVEL_RETURNING_FORM(FVector3, Multiply, a, b); }
FVector3 FVector3::Multiply(FVector3 a, DFloat s) { QUORVEL_RETURNING_FORM(FVector3, Multiply, a, s); }
FVector3 FVector3::Divide(FVector3 a, FVector3 b) { QUORVEL_RETURNING_FORM(FVector3, Divide, a, b); }
FVector3 FVector3::Divide(FVector3 a, DFloat s) { QUORVEL_RETURNING_FORM(FVector3, Divide, a, s); }
DFloat FVector3::Dot(FVector3 a, FVector3 b) { QUORVEL_RETURNING_FORM(DFloat, Dot, a, b); }
FVector3 FVector3::Cross(FVector3 a, FVector3 b) { QUORVEL_RETURNING_FORM(FVector3, Cross, a, b); }
DFloat FVector3::DistanceSquared(FVector3 a, FVector3 b) { QUORVEL_RETURNING_FORM(DFloat, DistanceSquared, a, b); }
DFloat FVector3::Distance(FVector3 a, FVector3 b) { QUORVEL_RETURNING_FORM(DFloat, Distance, a, b); }
FVector3 FVector3::Normalize(FVector3 v) { QUORVEL_RETURNING_FORM(FVector3, Normalize, v); }
FVector3 FVector3::Reflect(FVector3 vector, FVector3 normal)
{
    // The macro expands to several statements ending in a return, so it needs a function body to
    // itself.
    QUORVEL_RETURNING_FORM(FVector3, Reflect, vector, normal);
}
FVector3 FVector3::Lerp(FVector3 value1, FVector3 value2, DFloat amount)
{
    QUORVEL_RETURNING_FORM(FVector3, Lerp, value1, value2, amount);
}
FVector3 FVector3::Barycentric(FVector3 value1, FVector3 value2, FVector3 value3, DFloat amount1, DFloat amount2)
{
    QUORVEL_RETURNING_FORM(FVector3, Barycentric, value1, value2, value3, amount1, amount2);
}
FVector3 FVector3::CatmullRom(FVector3 value1, FVector3 value2, FVector3 value3, FVector3 value4, DFloat amount)
{
    QUORVEL_RETURNING_FORM(FVector3, CatmullRom, value1, value2, value3, value4, amount);
}
FVector3 FVector3::Hermite(FVector3 value1, FVector3 tangent1, FVector3 value2, FVector3 tangent2, DFloat amount)
{
    QUORVEL_RETURNING_FORM(FVector3, Hermite, value1, tangent1, value2, tangent2, amount);
}
FVector3 FVector3::SmoothStep(FVector3 value1, FVector3 value2, DFloat amount)
{
    QUORVEL_RETURNING_FORM(FVector3, SmoothStep, value1, value2, amount);
}
FVector3 FVector3::Clamp(FVector3 value1, FVector3 min, FVector3 max)
{
    QUORVEL_RETURNING_FORM(FVector3, Clamp, value1, min, max);
}
FVector3 FVector3::Min(FVector3 value1, FVector3 value2) { QUORVEL_RETURNING_FORM(FVector3, Min, value1, value2); }
FVector3 FVector3::Max(FVector3 value1, FVector3 value2) { QUORVEL_RETURNING_FORM(FVector3, Max, value1, value2); }
FVector3 FVector3::Transform(FVector3 position, const FMatrix& matrix)
{
    // The pointer overload also takes three arguments; passing objects rather than addresses
    // selects the reference form.
    QUORVEL_RETURNING_FORM(FVector3, Transform, position, matrix);
}
FVector3 FVector3::TransformNormal(FVector3 normal, const FMatrix& matrix)
{
    QUORVEL_RETURNING_FORM(FVector3, TransformNormal, normal, matrix);
}

#undef QUORVEL_RETURNING_FORM

// Subtracting Zero() leaves the components as they are, so this is x * x + y * y + z * z.
DFloat FVector3::LengthSquared() const { return DistanceSquared(*this, Zero()); }

DFloat FVector3::Length() const { return Distance(*this, Zero()); }

// Passes the same object as input and output. This works because the reference form finishes k and
// all three products before it assigns.
void FVector3::Normalize() { Normalize(*this, *this); }

// Converts the sum of the components to an integer, so different vectors can share a hash: (1, 2,
// 3) and (3, 2, 1) both sum to 6. Confirm a match with an equality test.
int32_t FVector3::GetHashCode() const { return static_cast<int32_t>(x + y + z); }

std::string FVector3::ToString() const
{
    return "{X:" + x.ToString() + " Y:" + y.ToString() + " Z:" + z.ToString() + "}";
}
