/*
 * Builds, combines and inverts 4x4 fixed-point matrices for row vectors, with translation in row
 * 4, so in a product the left matrix acts first. A table of member pointers lets loops reach the
 * named elements by row and column. Operations with a reference result compute from their inputs
 * before assigning, so the result may be one of the operands. The returning forms at the end wrap
 * these. Arithmetic is DFloat's: products round toward minus infinity and wrap on overflow, and
 * division by zero throws ArithmeticError, so regrouping a formula can change the bits that
 * clients must agree on.
 */
#include "math/FMatrix.h"

#include <stdexcept>

#include "core/Errors.h"

namespace {

// Element (row r, column c), both from 0.
constexpr DFloat FMatrix::*kElements[4][4] = {
    {&FMatrix::M11, &FMatrix::M12, &FMatrix::M13, &FMatrix::M14},
    {&FMatrix::M21, &FMatrix::M22, &FMatrix::M23, &FMatrix::M24},
    {&FMatrix::M31, &FMatrix::M32, &FMatrix::M33, &FMatrix::M34},
    {&FMatrix::M41, &FMatrix::M42, &FMatrix::M43, &FMatrix::M44},
};

// Calls op with each element's value and its member pointer. The pointer lets a two-matrix
// operation read the same element of its second operand. Results gather in a local matrix, so the
// caller may assign over either operand.
template <class Op>
FMatrix Elementwise(const FMatrix& m, Op op)
{
    FMatrix out;
    for (const auto& row : kElements) {
        for (auto field : row) {
            out.*field = op(m.*field, field);
        }
    }
    return out;
}

// Every element zero but M44 = 1, the start of the projections and frames.
FMatrix OnlyM44()
{
    FMatrix m;
    m.M44 = DFloat::One;
    return m;
}

} // namespace

// Sets only the diagonal and relies on a default-constructed matrix being zero elsewhere.
FMatrix FMatrix::Identity()
{
    FMatrix m;
    m.M11 = m.M22 = m.M33 = m.M44 = DFloat::One;
    return m;
}

namespace {

// Identity with the cosine at (a, a) and (b, b), the sine at (a, b) and its
// negation at (b, a); rows and columns from 0.
FMatrix PlaneRotation(DFloat radians, int a, int b)
{
    const DFloat c = DFloat::Cos(radians);
    const DFloat s = DFloat::Sin(radians);
    FMatrix m = FMatrix::Identity();
    // These writes replace two diagonal ones and two zeros, leaving the axis outside the plane
    // fixed. With a = 0 and b = 1, the row vector (1, 0, 0) becomes (c, s, 0), a turn from x
    // toward y.
    m.*kElements[a][a] = c;
    m.*kElements[a][b] = s;
    m.*kElements[b][a] = -s;
    m.*kElements[b][b] = c;
    return m;
}

} // namespace

// Replaces the first three elements of row 1, the image of the unit x vector. M14 is untouched, as
// is the fourth column in the other setters here.
void FMatrix::SetRight(FVector3 v)
{
    M11 = v.x;
    M12 = v.y;
    M13 = v.z;
}

void FMatrix::SetUp(FVector3 v)
{
    M21 = v.x;
    M22 = v.y;
    M23 = v.z;
}

void FMatrix::SetBackward(FVector3 v)
{
    M31 = v.x;
    M32 = v.y;
    M33 = v.z;
}

// Changes only the offset and keeps the rotation and scale already in the matrix, whereas
// CreateTranslation resets everything else to the identity.
void FMatrix::SetTranslation(FVector3 v)
{
    M41 = v.x;
    M42 = v.y;
    M43 = v.z;
}

void FMatrix::Add(const FMatrix& m, const FMatrix& n, FMatrix& result)
{
    result = Elementwise(m, [&](DFloat a, auto field) { return a + n.*field; });
}

void FMatrix::Subtract(const FMatrix& m, const FMatrix& n, FMatrix& result)
{
    result = Elementwise(m, [&](DFloat a, auto field) { return a - n.*field; });
}

// Negation saturates at one point: an element equal to DFloat::MinValue becomes MaxValue instead
// of wrapping back to itself.
void FMatrix::Negate(const FMatrix& m, FMatrix& result)
{
    result = Elementwise(m, [](DFloat a, auto) { return -a; });
}

// Row r of m times column c of n. Because vectors are rows, Multiply(m, n) applies m first and
// then n.
void FMatrix::Multiply(const FMatrix& m, const FMatrix& n, FMatrix& result)
{
    FMatrix out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            DFloat sum;
            for (int k = 0; k < 4; ++k) {
                // Each product is shifted down to 16 fraction bits before it is added, so rounding
                // happens four times per element. A product must lie in [-2^31, 2^31), since its
                // low 64 bits carry 32 fraction bits; beyond that it wraps.
                sum += m.*kElements[r][k] * n.*kElements[k][c];
            }
            out.*kElements[r][c] = sum;
        }
    }
    result = out;
}

void FMatrix::Multiply(const FMatrix& m, DFloat s, FMatrix& result)
{
    result = Elementwise(m, [s](DFloat a, auto) { return a * s; });
}

// Multiplies by the inverse on the right, so dividing a product m * n by n gives back m up to
// rounding. A determinant of n that rounds to zero throws from Invert before result is written.
void FMatrix::Divide(const FMatrix& m, const FMatrix& n, FMatrix& result) { result = Multiply(m, Invert(n)); }

void FMatrix::Divide(const FMatrix& m, DFloat s, FMatrix& result)
{
    // One reciprocal serves all elements, and its rounding carries into them: for s = 3, k is raw
    // 21845, so an element of 3 gives raw 65535, not 65536. Dividing each element by s would yield
    // other bits. A zero s throws here, with result still unchanged.
    const DFloat k = DFloat::One / s;
    result = Elementwise(m, [k](DFloat a, auto) { return a * k; });
}

void FMatrix::Transpose(const FMatrix& m, FMatrix& result)
{
    // The local copy is needed when result is m: writing M12 in place would destroy the value that
    // M21 needs later.
    FMatrix out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            out.*kElements[r][c] = m.*kElements[c][r];
        }
    }
    result = out;
}

DFloat FMatrix::Determinant() const
{
    // 2x2 minors of rows 3 and 4.
    const DFloat m3344 = M33 * M44 - M34 * M43;
    // The digits in a minor's name are the two elements of its positive product: m3244 starts with
    // M32 * M44 and so covers columns 2 and 4.
    const DFloat m3244 = M32 * M44 - M34 * M42;
    const DFloat m3243 = M32 * M43 - M33 * M42;
    const DFloat m3144 = M31 * M44 - M34 * M41;
    const DFloat m3143 = M31 * M43 - M33 * M41;
    const DFloat m3142 = M31 * M42 - M32 * M41;
    // Expansion along row 1 with alternating signs. Each bracket is the 3x3 minor left after
    // removing row 1 and that element's column.
    return M11 * (M22 * m3344 - M23 * m3244 + M24 * m3243) - M12 * (M21 * m3344 - M23 * m3144 + M24 * m3143) +
           M13 * (M21 * m3244 - M22 * m3144 + M24 * m3142) - M14 * (M21 * m3243 - M22 * m3143 + M23 * m3142);
}

void FMatrix::Invert(const FMatrix& m, FMatrix& result)
{
    // Minors of rows 3 and 4 give the cofactors of rows 1 and 2; minors of
    // rows 2 and 4, and of rows 2 and 3, give those of rows 3 and 4.
    const DFloat a3344 = m.M33 * m.M44 - m.M34 * m.M43;
    const DFloat a3244 = m.M32 * m.M44 - m.M34 * m.M42;
    const DFloat a3243 = m.M32 * m.M43 - m.M33 * m.M42;
    const DFloat a3144 = m.M31 * m.M44 - m.M34 * m.M41;
    const DFloat a3143 = m.M31 * m.M43 - m.M33 * m.M41;
    const DFloat a3142 = m.M31 * m.M42 - m.M32 * m.M41;

    // A cofactor cRC omits row R and column C and is negated when R + C is odd. The sign is
    // already included, so later sums only add.
    const DFloat c11 = m.M22 * a3344 - m.M23 * a3244 + m.M24 * a3243;
    const DFloat c12 = -(m.M21 * a3344 - m.M23 * a3144 + m.M24 * a3143);
    const DFloat c13 = m.M21 * a3244 - m.M22 * a3144 + m.M24 * a3142;
    const DFloat c14 = -(m.M21 * a3243 - m.M22 * a3143 + m.M23 * a3142);
    // The determinant is row 1 times its own cofactors. A scale of 2 on three axes gives c11 = 4,
    // determinant 8, k = 0.125 and an inverse M11 of 0.5. Small matrices can round to zero and
    // throw: with a scale of raw 655 (about 0.01), c11 is raw 6 and 655 * 6 shifts down to 0.
    const DFloat k = DFloat::One / (m.M11 * c11 + m.M12 * c12 + m.M13 * c13 + m.M14 * c14);

    // Row 2's cofactors reuse the minors of rows 3 and 4, now combined with row 1.
    const DFloat c21 = -(m.M12 * a3344 - m.M13 * a3244 + m.M14 * a3243);
    const DFloat c22 = m.M11 * a3344 - m.M13 * a3144 + m.M14 * a3143;
    const DFloat c23 = -(m.M11 * a3244 - m.M12 * a3144 + m.M14 * a3142);
    const DFloat c24 = m.M11 * a3243 - m.M12 * a3143 + m.M13 * a3142;

    // Omitting row 3 leaves rows 1, 2 and 4, so these minors pair row 2 with row 4.
    const DFloat b2344 = m.M23 * m.M44 - m.M24 * m.M43;
    const DFloat b2244 = m.M22 * m.M44 - m.M24 * m.M42;
    const DFloat b2243 = m.M22 * m.M43 - m.M23 * m.M42;
    const DFloat b2144 = m.M21 * m.M44 - m.M24 * m.M41;
    const DFloat b2143 = m.M21 * m.M43 - m.M23 * m.M41;
    const DFloat b2142 = m.M21 * m.M42 - m.M22 * m.M41;
    const DFloat c31 = m.M12 * b2344 - m.M13 * b2244 + m.M14 * b2243;
    const DFloat c32 = -(m.M11 * b2344 - m.M13 * b2144 + m.M14 * b2143);
    const DFloat c33 = m.M11 * b2244 - m.M12 * b2144 + m.M14 * b2142;
    const DFloat c34 = -(m.M11 * b2243 - m.M12 * b2143 + m.M13 * b2142);

    // Omitting row 4 leaves rows 1, 2 and 3, so these minors pair row 2 with row 3.
    const DFloat d2334 = m.M23 * m.M34 - m.M24 * m.M33;
    const DFloat d2234 = m.M22 * m.M34 - m.M24 * m.M32;
    const DFloat d2233 = m.M22 * m.M33 - m.M23 * m.M32;
    const DFloat d2134 = m.M21 * m.M34 - m.M24 * m.M31;
    const DFloat d2133 = m.M21 * m.M33 - m.M23 * m.M31;
    const DFloat d2132 = m.M21 * m.M32 - m.M22 * m.M31;
    const DFloat c41 = -(m.M12 * d2334 - m.M13 * d2234 + m.M14 * d2233);
    const DFloat c42 = m.M11 * d2334 - m.M13 * d2134 + m.M14 * d2133;
    const DFloat c43 = -(m.M11 * d2234 - m.M12 * d2134 + m.M14 * d2132);
    const DFloat c44 = m.M11 * d2233 - m.M12 * d2133 + m.M13 * d2132;

    // The inverse is the transposed cofactor matrix over the determinant.
    result = FMatrix(c11 * k, c21 * k, c31 * k, c41 * k, c12 * k, c22 * k, c32 * k, c42 * k, c13 * k, c23 * k, c33 * k,
                     c43 * k, c14 * k, c24 * k, c34 * k, c44 * k);
}

void FMatrix::CreateTranslation(DFloat x, DFloat y, DFloat z, FMatrix& result)
{
    result = Identity();
    result.M41 = x;
    result.M42 = y;
    result.M43 = z;
}

void FMatrix::CreateTranslation(const FVector3& position, FMatrix& result)
{
    CreateTranslation(position.x, position.y, position.z, result);
}

void FMatrix::CreateScale(DFloat scale, FMatrix& result) { CreateScale(scale, scale, scale, result); }

void FMatrix::CreateScale(DFloat xScale, DFloat yScale, DFloat zScale, FMatrix& result)
{
    result = Identity();
    result.M11 = xScale;
    result.M22 = yScale;
    result.M33 = zScale;
}

void FMatrix::CreateScale(const FVector3& scales, FMatrix& result)
{
    CreateScale(scales.x, scales.y, scales.z, result);
}

// Plane (y, z): the sine goes to M23 and its negation to M32, turning y toward z for a positive
// sine.
void FMatrix::CreateRotationX(DFloat radians, FMatrix& result) { result = PlaneRotation(radians, 1, 2); }

void FMatrix::CreateRotationY(DFloat radians, FMatrix& result) { result = PlaneRotation(radians, 0, 2); }

void FMatrix::CreateRotationZ(DFloat radians, FMatrix& result) { result = PlaneRotation(radians, 0, 1); }

// Builds an object's placement from a position and two directions. forward need not have unit
// length, and up need not be perpendicular to it, but they must not be parallel, or both cross
// products vanish.
void FMatrix::CreateWorld(const FVector3& position, const FVector3& forward, const FVector3& up, FMatrix& result)
{
    const FVector3 z = FVector3::Normalize(forward);
    FVector3 x = FVector3::Cross(forward, up);
    // Uses x before it is normalised in place. For forward (0, 0, -1) and up (0, 1, 0), x is (1,
    // 0, 0) and y is (0, 1, 0).
    FVector3 y = FVector3::Cross(x, forward);
    x.Normalize();
    y.Normalize();
    FMatrix out = OnlyM44();
    out.SetRight(x);
    out.SetUp(y);
    out.SetForward(z);
    out.SetTranslation(position);
    result = out;
}

void FMatrix::CreateLookAt(const FVector3& cameraPosition, const FVector3& cameraTarget, const FVector3& cameraUpVector,
                           FMatrix& result)
{
    // z points from the target back to the camera, so what the camera looks at has negative z in
    // view space. The orthographic and perspective depth formulas below expect this.
    const FVector3 z = FVector3::Normalize(cameraPosition - cameraTarget);
    const FVector3 x = FVector3::Normalize(FVector3::Cross(cameraUpVector, z));
    // Not normalised again, because z and x are already perpendicular unit vectors up to rounding.
    const FVector3 y = FVector3::Cross(z, x);
    FMatrix out = Identity();
    // The axes fill columns, not rows as in CreateWorld: this is the inverse rotation, taking
    // world coordinates to camera coordinates.
    out.M11 = x.x;
    out.M21 = x.y;
    out.M31 = x.z;
    out.M12 = y.x;
    out.M22 = y.y;
    out.M32 = y.z;
    out.M13 = z.x;
    out.M23 = z.y;
    out.M33 = z.z;
    // The negated dot products move the camera to the origin. With the camera at (0, 0, 5) looking
    // at the origin, M43 is -5, so the target lands at z = -5.
    out.M41 = -FVector3::Dot(x, cameraPosition);
    out.M42 = -FVector3::Dot(y, cameraPosition);
    out.M43 = -FVector3::Dot(z, cameraPosition);
    result = out;
}

void FMatrix::CreateBillboard(const FVector3& objectPosition, const FVector3& cameraPosition,
                              const FVector3& cameraUpVector, std::optional<FVector3>, FMatrix& result)
{
    // This unit vector runs from the camera to the object and becomes row 3, so the billboard's
    // backward axis points away from the camera.
    const FVector3 direction = FVector3::Normalize(objectPosition - cameraPosition);
    const FVector3 up = FVector3::Normalize(cameraUpVector);
    const FVector3 right = FVector3::Cross(up, direction);
    const FVector3 upright = FVector3::Cross(direction, right);
    FMatrix out = OnlyM44();
    out.SetRight(right);
    out.SetUp(upright);
    out.SetBackward(direction);
    out.SetTranslation(objectPosition);
    result = out;
}

void FMatrix::CreateOrthographic(DFloat width, DFloat height, DFloat zNearPlane, DFloat zFarPlane, FMatrix& result)
{
    FMatrix out = OnlyM44();
    out.M11 = DFloat(2) / width;
    out.M22 = DFloat(2) / height;
    // Depth runs from 0 at z = -near to 1 at z = -far. With near 1 and far 5, M33 and M43 are both
    // -0.25, so z = -5 gives 1.25 - 0.25 = 1. Equal planes divide by zero and throw.
    out.M33 = DFloat::One / (zNearPlane - zFarPlane);
    out.M43 = zNearPlane / (zNearPlane - zFarPlane);
    result = out;
}

void FMatrix::CreateOrthographicOffCenter(DFloat left, DFloat right, DFloat bottom, DFloat top, DFloat zNearPlane,
                                          DFloat zFarPlane, FMatrix& result)
{
    FMatrix out = OnlyM44();
    out.M11 = DFloat(2) / (right - left);
    out.M22 = DFloat(2) / (top - bottom);
    out.M33 = DFloat::One / (zNearPlane - zFarPlane);
    // Shifts the box's centre to zero. For left 0 and right 4, M11 is 0.5 and M41 is -1, so x = 0
    // maps to -1 and x = 4 to 1.
    out.M41 = (left + right) / (left - right);
    out.M42 = (bottom + top) / (bottom - top);
    out.M43 = zNearPlane / (zNearPlane - zFarPlane);
    result = out;
}

void FMatrix::CreatePerspectiveFieldOfView(DFloat fieldOfView, DFloat aspectRatio, DFloat nearPlaneDistance,
                                           DFloat farPlaneDistance, FMatrix& result)
{
    // Both bounds are inclusive; the float limit truncates to raw 205887, the same value as
    // DFloat::Pi.
    if (fieldOfView < DFloat::Zero || fieldOfView > DFloat(3.1415925f)) {
        throw std::out_of_range("fieldOfView takes a value between 0 and Pi (180 degrees) in radians. "
                                "(Parameter 'fieldOfView')");
    }
    if (nearPlaneDistance <= DFloat::Zero) {
        throw std::out_of_range("You should specify positive value for nearPlaneDistance. "
                                "(Parameter 'nearPlaneDistance')");
    }
    if (farPlaneDistance <= DFloat::Zero) {
        throw std::out_of_range("You should specify positive value for farPlaneDistance. "
                                "(Parameter 'farPlaneDistance')");
    }
    // Equal distances are rejected too, since near - far is a divisor below. Coming after the sign
    // checks, this test leaves a non-positive far plane to be reported under its own message.
    if (nearPlaneDistance >= farPlaneDistance) {
        throw std::out_of_range("Near plane distance is larger than Far plane distance. Near plane distance must be "
                                "smaller than Far plane distance. (Parameter 'nearPlaneDistance')");
    }
    // The cotangent of half the vertical angle scales y; dividing it by the aspect ratio scales x.
    const DFloat ys = DFloat::One / DFloat::Tan(fieldOfView / DFloat(2));
    FMatrix out;
    out.M11 = ys / aspectRatio;
    out.M22 = ys;
    out.M33 = farPlaneDistance / (nearPlaneDistance - farPlaneDistance);
    // Makes the output w equal to -z, the divisor for perspective. M44 must therefore stay 0,
    // which is why this matrix does not start from OnlyM44. With near 1 and far 5, M33 and M43 are
    // -1.25: z = -5 gives depth 5 over w 5, which is 1.
    out.M34 = DFloat(-1);
    out.M43 = (nearPlaneDistance * farPlaneDistance) / (nearPlaneDistance - farPlaneDistance);
    result = out;
}

FMatrix FMatrix::CreateConstrainedBillboard(FVector3, FVector3, FVector3, std::optional<FVector3>,
                                            std::optional<FVector3>)
{
    throw NotImplementedError("FMatrix.CreateConstrainedBillboard is not implemented.");
}

FMatrix FMatrix::CreateFromAxisAngle(FVector3, DFloat)
{
    throw NotImplementedError("FMatrix.CreateFromAxisAngle is not implemented.");
}

FMatrix FMatrix::CreatePerspective(DFloat, DFloat, DFloat, DFloat)
{
    throw NotImplementedError("FMatrix.CreatePerspective is not implemented.");
}

FMatrix FMatrix::CreatePerspectiveOffCenter(DFloat, DFloat, DFloat, DFloat, DFloat, DFloat)
{
    throw NotImplementedError("FMatrix.CreatePerspectiveOffCenter is not implemented.");
}

FMatrix FMatrix::Lerp(const FMatrix&, const FMatrix&, DFloat)
{
    throw NotImplementedError("FMatrix.Lerp is not implemented.");
}

int32_t FMatrix::GetHashCode() const { throw NotImplementedError("FMatrix.GetHashCode is not implemented."); }

// Labels count from 1 while the loops count from 0. The identity starts "{ {M11:1 M12:0 M13:0
// M14:0} {M21:0", and each row ends with a brace and a space before the final brace.
std::string FMatrix::ToString() const
{
    std::string text = "{ ";
    for (int r = 0; r < 4; ++r) {
        text += "{";
        for (int c = 0; c < 4; ++c) {
            text += (c == 0 ? "M" : " M") + std::to_string(r + 1) + std::to_string(c + 1) + ":" +
                    (this->*kElements[r][c]).ToString();
        }
        text += "} ";
    }
    return text + "}";
}

// The returning forms delegate to the reference forms.
#define QUORVEL_RETURNING_FORM(call, ...) \
    FMatrix result;                       \
    call(__VA_ARGS__, result);            \
    return result

// The added result argument makes overload resolution pick the reference form, so these calls do
// not recurse. The macro expands to several statements and must be the whole function body.
FMatrix FMatrix::Add(const FMatrix& m, const FMatrix& n) { QUORVEL_RETURNING_FORM(Add, m, n); }
FMatrix FMatrix::Subtract(const FMatrix& m, const FMatrix& n) { QUORVEL_RETURNING_FORM(Subtract, m, n); }
FMatrix FMatrix::Negate(const FMatrix& m) { QUORVEL_RETURNING_FORM(Negate, m); }
FMatrix FMatrix::Multiply(const FMatrix& m, const FMatrix& n) { QUORVEL_RETURNING_FORM(Multiply, m, n); }
FMatrix FMatrix::Multiply(const FMatrix& m, DFloat s) { QUORVEL_RETURNING_FORM(Multiply, m, s); }
FMatrix FMatrix::Divide(const FMatrix& m, const FMatrix& n) { QUORVEL_RETURNING_FORM(Divide, m, n); }
FMatrix FMatrix::Divide(const FMatrix& m, DFloat s) { QUORVEL_RETURNING_FORM(Divide, m, s); }
FMatrix FMatrix::Transpose(const FMatrix& m) { QUORVEL_RETURNING_FORM(Transpose, m); }
FMatrix FMatrix::Invert(const FMatrix& m) { QUORVEL_RETURNING_FORM(Invert, m); }
FMatrix FMatrix::CreateTranslation(DFloat x, DFloat y, DFloat z) { QUORVEL_RETURNING_FORM(CreateTranslation, x, y, z); }
FMatrix FMatrix::CreateTranslation(FVector3 position) { QUORVEL_RETURNING_FORM(CreateTranslation, position); }
FMatrix FMatrix::CreateScale(DFloat scale) { QUORVEL_RETURNING_FORM(CreateScale, scale); }
FMatrix FMatrix::CreateScale(DFloat xScale, DFloat yScale, DFloat zScale)
{
    QUORVEL_RETURNING_FORM(CreateScale, xScale, yScale, zScale);
}
FMatrix FMatrix::CreateScale(FVector3 scales) { QUORVEL_RETURNING_FORM(CreateScale, scales); }
FMatrix FMatrix::CreateRotationX(DFloat radians) { QUORVEL_RETURNING_FORM(CreateRotationX, radians); }
FMatrix FMatrix::CreateRotationY(DFloat radians) { QUORVEL_RETURNING_FORM(CreateRotationY, radians); }
FMatrix FMatrix::CreateRotationZ(DFloat radians) { QUORVEL_RETURNING_FORM(CreateRotationZ, radians); }
FMatrix FMatrix::CreateWorld(FVector3 position, FVector3 forward, FVector3 up)
{
    QUORVEL_RETURNING_FORM(CreateWorld, position, forward, up);
}
FMatrix FMatrix::CreateLookAt(FVector3 cameraPosition, FVector3 cameraTarget, FVector3 cameraUpVector)
{
    QUORVEL_RETURNING_FORM(CreateLookAt, cameraPosition, cameraTarget, cameraUpVector);
}
FMatrix FMatrix::CreateBillboard(FVector3 objectPosition, FVector3 cameraPosition, FVector3 cameraUpVector,
                                 std::optional<FVector3> cameraForwardVector)
{
    QUORVEL_RETURNING_FORM(CreateBillboard, objectPosition, cameraPosition, cameraUpVector, cameraForwardVector);
}
FMatrix FMatrix::CreateOrthographic(DFloat width, DFloat height, DFloat zNearPlane, DFloat zFarPlane)
{
    QUORVEL_RETURNING_FORM(CreateOrthographic, width, height, zNearPlane, zFarPlane);
}
FMatrix FMatrix::CreateOrthographicOffCenter(DFloat left, DFloat right, DFloat bottom, DFloat top, DFloat zNearPlane,
                                             DFloat zFarPlane)
{
    QUORVEL_RETURNING_FORM(CreateOrthographicOffCenter, left, right, bottom, top, zNearPlane, zFarPlane);
}
// The range checks run in the reference form, so std::out_of_range passes through to the caller
// and no matrix is returned.
FMatrix FMatrix::CreatePerspectiveFieldOfView(DFloat fieldOfView, DFloat aspectRatio, DFloat nearPlaneDistance,
                                              DFloat farPlaneDistance)
{
    QUORVEL_RETURNING_FORM(CreatePerspectiveFieldOfView, fieldOfView, aspectRatio, nearPlaneDistance, farPlaneDistance);
}

#undef QUORVEL_RETURNING_FORM
