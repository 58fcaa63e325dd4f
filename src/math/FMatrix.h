/*
 * Declares a 4x4 matrix value whose rows double as three directions and a translation, together
 * with arithmetic, inversion and builders for transforms, cameras and projections. The sixteen
 * elements are its only state: no determinant or inverse is cached, so a field can be changed
 * directly without anything else going stale. The operators are thin wrappers over the returning
 * static forms, and the accessors for opposite directions are built on one stored row each.
 * FVector3 uses the result by reading the fields of the first three columns.
 */
#pragma once

#include <optional>
#include <string>

#include "math/DFloat.h"
#include "math/FVector3.h"

// A 4x4 matrix of DFloat. Field Mrc is the element in row r, column c;
// points are row vectors multiplied from the left, so the translation sits in
// M41, M42, M43. Static operations come in a returning form and a form that
// writes into `result`.
struct FMatrix {
    // Declaration order matters: the defaulted equality below walks the fields in this order, and
    // the constructor initialises them in it. Each line holds one row.
    DFloat M11, M12, M13, M14;
    DFloat M21, M22, M23, M24;
    DFloat M31, M32, M33, M34;
    DFloat M41, M42, M43, M44;

    // Gives each element DFloat's own default and treats the diagonal no differently from the
    // rest, so call Identity() when a neutral transform is wanted.
    constexpr FMatrix() = default;
    // Arguments run row by row, so the translation is the thirteenth to fifteenth argument. All of
    // them are DFloat, so a list written column by column still compiles but yields the transpose.
    constexpr FMatrix(DFloat m11, DFloat m12, DFloat m13, DFloat m14, DFloat m21, DFloat m22, DFloat m23, DFloat m24,
                      DFloat m31, DFloat m32, DFloat m33, DFloat m34, DFloat m41, DFloat m42, DFloat m43, DFloat m44)
        : M11(m11),
          M12(m12),
          M13(m13),
          M14(m14),
          M21(m21),
          M22(m22),
          M23(m23),
          M24(m24),
          M31(m31),
          M32(m32),
          M33(m33),
          M34(m34),
          M41(m41),
          M42(m42),
          M43(m43),
          M44(m44)
    {
    }

    static FMatrix Identity();

    // Direction rows; the negated ones store negated components.
    FVector3 Right() const { return {M11, M12, M13}; }
    void SetRight(FVector3 v);
    FVector3 Left() const { return -Right(); }
    // The vector is negated on the way in because Left() negates row 1 on the way out. Passing
    // (-1, 0, 0) hands (1, 0, 0) to SetRight, and Left() then gives (-1, 0, 0) again. Right and
    // Left share that row, so setting one replaces the other.
    void SetLeft(FVector3 v) { SetRight(-v); }
    FVector3 Up() const { return {M21, M22, M23}; }
    void SetUp(FVector3 v);
    FVector3 Down() const { return -Up(); }
    void SetDown(FVector3 v) { SetUp(-v); }
    FVector3 Backward() const { return {M31, M32, M33}; }
    void SetBackward(FVector3 v);
    FVector3 Forward() const { return -Backward(); }
    // Forward has no row of its own: it is the negation of row 3. A forward of (0, 0, -1)
    // therefore goes to SetBackward as (0, 0, 1), which matches FVector3::Forward() and
    // FVector3::Backward().
    void SetForward(FVector3 v) { SetBackward(-v); }
    // Leaves out M44. FVector3::Transform adds these three elements to a point, while
    // FVector3::TransformNormal ignores them.
    FVector3 Translation() const { return {M41, M42, M43}; }
    void SetTranslation(FVector3 v);

    static FMatrix Add(const FMatrix& m, const FMatrix& n);
    static void Add(const FMatrix& m, const FMatrix& n, FMatrix& result);
    static FMatrix Subtract(const FMatrix& m, const FMatrix& n);
    static void Subtract(const FMatrix& m, const FMatrix& n, FMatrix& result);
    static FMatrix Negate(const FMatrix& m);
    static void Negate(const FMatrix& m, FMatrix& result);
    // Order matters. With row vectors, m * n applies m first and n second: scaling by 2 and then
    // moving by 10 takes x = 1 to 12, while the opposite order takes it to 22.
    static FMatrix Multiply(const FMatrix& m, const FMatrix& n);
    // The inputs are references, so if result is the same object as m or n, each write to result
    // also changes that input.
    static void Multiply(const FMatrix& m, const FMatrix& n, FMatrix& result);
    static FMatrix Multiply(const FMatrix& m, DFloat s);
    static void Multiply(const FMatrix& m, DFloat s, FMatrix& result);
    // m times the inverse of n.
    static FMatrix Divide(const FMatrix& m, const FMatrix& n);
    // n needs a non-zero determinant, since the quotient is built on its inverse.
    static void Divide(const FMatrix& m, const FMatrix& n, FMatrix& result);
    // k = 1 / s, then each element * k.
    static FMatrix Divide(const FMatrix& m, DFloat s);
    static void Divide(const FMatrix& m, DFloat s, FMatrix& result);
    static FMatrix Transpose(const FMatrix& m);
    // Transposing moves the translation from M41, M42, M43 to M14, M24, M34. FVector3::Transform
    // never reads that fourth column, so a transposed matrix no longer moves points there.
    static void Transpose(const FMatrix& m, FMatrix& result);
    // Expansion along the first row over the 2x2 minors of rows 3 and 4.
    DFloat Determinant() const;
    // Transposed cofactors times 1 / determinant.
    static FMatrix Invert(const FMatrix& m);
    // The determinant is a divisor here, so it must not be zero. A scale of (1, 1, 0), for
    // example, has determinant 1 * 1 * 0 * 1 = 0 and no inverse; test Determinant() first when the
    // input may be flat.
    static void Invert(const FMatrix& m, FMatrix& result);

    static FMatrix CreateTranslation(DFloat x, DFloat y, DFloat z);
    static void CreateTranslation(DFloat x, DFloat y, DFloat z, FMatrix& result);
    static FMatrix CreateTranslation(FVector3 position);
    static void CreateTranslation(const FVector3& position, FMatrix& result);
    static FMatrix CreateScale(DFloat scale);
    static void CreateScale(DFloat scale, FMatrix& result);
    static FMatrix CreateScale(DFloat xScale, DFloat yScale, DFloat zScale);
    static void CreateScale(DFloat xScale, DFloat yScale, DFloat zScale, FMatrix& result);
    static FMatrix CreateScale(FVector3 scales);
    static void CreateScale(const FVector3& scales, FMatrix& result);
    static FMatrix CreateRotationX(DFloat radians);
    static void CreateRotationX(DFloat radians, FMatrix& result);
    static FMatrix CreateRotationY(DFloat radians);
    static void CreateRotationY(DFloat radians, FMatrix& result);
    static FMatrix CreateRotationZ(DFloat radians);
    static void CreateRotationZ(DFloat radians, FMatrix& result);
    static FMatrix CreateWorld(FVector3 position, FVector3 forward, FVector3 up);
    static void CreateWorld(const FVector3& position, const FVector3& forward, const FVector3& up, FMatrix& result);
    static FMatrix CreateLookAt(FVector3 cameraPosition, FVector3 cameraTarget, FVector3 cameraUpVector);
    static void CreateLookAt(const FVector3& cameraPosition, const FVector3& cameraTarget,
                             const FVector3& cameraUpVector, FMatrix& result);
    // cameraForwardVector is accepted and not used.
    static FMatrix CreateBillboard(FVector3 objectPosition, FVector3 cameraPosition, FVector3 cameraUpVector,
                                   std::optional<FVector3> cameraForwardVector = std::nullopt);
    // cameraForwardVector cannot have a default in this form because the required result follows
    // it; pass std::nullopt to leave it out.
    static void CreateBillboard(const FVector3& objectPosition, const FVector3& cameraPosition,
                                const FVector3& cameraUpVector, std::optional<FVector3> cameraForwardVector,
                                FMatrix& result);
    static FMatrix CreateOrthographic(DFloat width, DFloat height, DFloat zNearPlane, DFloat zFarPlane);
    static void CreateOrthographic(DFloat width, DFloat height, DFloat zNearPlane, DFloat zFarPlane, FMatrix& result);
    static FMatrix CreateOrthographicOffCenter(DFloat left, DFloat right, DFloat bottom, DFloat top, DFloat zNearPlane,
                                               DFloat zFarPlane);
    static void CreateOrthographicOffCenter(DFloat left, DFloat right, DFloat bottom, DFloat top, DFloat zNearPlane,
                                            DFloat zFarPlane, FMatrix& result);
    // Checks its arguments (std::out_of_range) before building.
    static FMatrix CreatePerspectiveFieldOfView(DFloat fieldOfView, DFloat aspectRatio, DFloat nearPlaneDistance,
                                                DFloat farPlaneDistance);
    static void CreatePerspectiveFieldOfView(DFloat fieldOfView, DFloat aspectRatio, DFloat nearPlaneDistance,
                                             DFloat farPlaneDistance, FMatrix& result);

    // Not implemented: each throws NotImplementedError.
    static FMatrix CreateConstrainedBillboard(FVector3 objectPosition, FVector3 cameraPosition, FVector3 rotateAxis,
                                              std::optional<FVector3> cameraForwardVector,
                                              std::optional<FVector3> objectForwardVector);
    static FMatrix CreateFromAxisAngle(FVector3 axis, DFloat angle);
    static FMatrix CreatePerspective(DFloat width, DFloat height, DFloat nearPlaneDistance, DFloat farPlaneDistance);
    static FMatrix CreatePerspectiveOffCenter(DFloat left, DFloat right, DFloat bottom, DFloat top,
                                              DFloat nearPlaneDistance, DFloat farPlaneDistance);
    static FMatrix Lerp(const FMatrix& matrix1, const FMatrix& matrix2, DFloat amount);
    // Belongs to the throwing group above, so a matrix can be compared for equality but not hashed
    // through this method.
    int32_t GetHashCode() const;

    friend FMatrix operator+(const FMatrix& m, const FMatrix& n) { return Add(m, n); }
    friend FMatrix operator-(const FMatrix& m, const FMatrix& n) { return Subtract(m, n); }
    friend FMatrix operator-(const FMatrix& m) { return Negate(m); }
    friend FMatrix operator*(const FMatrix& m, const FMatrix& n) { return Multiply(m, n); }
    friend FMatrix operator*(const FMatrix& m, DFloat s) { return Multiply(m, s); }
    // Swaps the operands into the order Multiply takes, so s * m and m * s run the same code and
    // give equal results.
    friend FMatrix operator*(DFloat s, const FMatrix& m) { return Multiply(m, s); }
    friend FMatrix operator/(const FMatrix& m, const FMatrix& n) { return Divide(m, n); }
    friend FMatrix operator/(const FMatrix& m, DFloat s) { return Divide(m, s); }
    // All sixteen raw elements, in field order.
    friend constexpr bool operator==(const FMatrix& m, const FMatrix& n) = default;

    // Adds no tolerance: two matrices that differ by rounding in a single element are not equal.
    constexpr bool Equals(const FMatrix& other) const { return *this == other; }
    // "{ {M11:.. M12:.. M13:.. M14:..} {M21:..} {M31:..} {M41:.. M44:..} }".
    std::string ToString() const;
};
