/*
 * Declares a three-component vector value type whose arithmetic lives in static functions, with
 * the operators as thin inline wrappers over them. An expression such as `a * s + b` therefore
 * runs Multiply and then Add, giving the same result as calling them by name. The interpolation
 * and range functions apply one scalar MathHelper operation to x, y and z separately, so their
 * edge cases are those of MathHelper. Nothing is cached between calls: the three components are
 * the whole state.
 */
#pragma once

#include <cstdint>
#include <string>

#include "math/DFloat.h"
#include "math/DVector2.h"

struct FMatrix;

// A three-component vector of DFloat. Static operations come in two forms
// with the same arithmetic: one returns the result, the other writes it into
// `result`.
struct FVector3 {
    DFloat x;
    DFloat y;
    DFloat z;

    constexpr FVector3() = default;
    constexpr FVector3(DFloat x_, DFloat y_, DFloat z_) : x(x_), y(y_), z(z_) {}
    // Explicit, so a lone DFloat never silently becomes a vector: `v + s` does not compile, while
    // `v * s` picks the scalar overload.
    explicit constexpr FVector3(DFloat v) : x(v), y(v), z(v) {}
    constexpr FVector3(DVector2 v, DFloat z_) : x(v.x), y(v.y), z(z_) {}

    static FVector3 Zero();
    static FVector3 One();
    static FVector3 UnitX();
    static FVector3 UnitY();
    static FVector3 UnitZ();
    static FVector3 Up();
    static FVector3 Down();
    static FVector3 Right();
    static FVector3 Left();
    static FVector3 Forward();
    static FVector3 Backward();

    static FVector3 Add(FVector3 a, FVector3 b);
    // Inputs come by reference in this form, so the caller may pass one object as both input and
    // result. An implementation has to read what it still needs from the inputs before it writes
    // over them; the by-value form works on copies.
    static void Add(const FVector3& a, const FVector3& b, FVector3& result);
    static FVector3 Subtract(FVector3 a, FVector3 b);
    static void Subtract(const FVector3& a, const FVector3& b, FVector3& result);
    static FVector3 Negate(FVector3 a);
    static void Negate(const FVector3& a, FVector3& result);
    static FVector3 Multiply(FVector3 a, FVector3 b);
    static void Multiply(const FVector3& a, const FVector3& b, FVector3& result);
    static FVector3 Multiply(FVector3 a, DFloat s);
    static void Multiply(const FVector3& a, DFloat s, FVector3& result);
    static FVector3 Divide(FVector3 a, FVector3 b);
    static void Divide(const FVector3& a, const FVector3& b, FVector3& result);
    // k = 1 / s, then each component * k.
    static FVector3 Divide(FVector3 a, DFloat s);
    // The reciprocal is rounded before it is multiplied, so the last digits can differ from the
    // component-wise Divide with s in all three places.
    static void Divide(const FVector3& a, DFloat s, FVector3& result);

    static DFloat Dot(FVector3 a, FVector3 b);
    static void Dot(const FVector3& a, const FVector3& b, DFloat& result);
    static FVector3 Cross(FVector3 a, FVector3 b);
    // Each component of a cross product needs two components of both inputs. When result is also a
    // or b, writing x early would spoil the later y and z.
    static void Cross(const FVector3& a, const FVector3& b, FVector3& result);
    static DFloat DistanceSquared(FVector3 a, FVector3 b);
    static void DistanceSquared(const FVector3& a, const FVector3& b, DFloat& result);
    static DFloat Distance(FVector3 a, FVector3 b);
    static void Distance(const FVector3& a, const FVector3& b, DFloat& result);
    DFloat LengthSquared() const;
    DFloat Length() const;
    // k = 1 / length, then each component * k.
    static FVector3 Normalize(FVector3 v);
    // The length must not be zero, as k is its reciprocal. For (3, 0, 4) the length is 5 and k is
    // 0.2, giving about (0.6, 0, 0.8).
    static void Normalize(const FVector3& v, FVector3& result);
    // Changes this vector in place and returns nothing, so it cannot be chained.
    void Normalize();
    // v - (2 * (v . normal)) * normal.
    static FVector3 Reflect(FVector3 vector, FVector3 normal);
    // The formula mirrors correctly only for a normal of length 1. With vector (1, -1, 0) and
    // normal (0, 1, 0) the dot product is -1 and the result (1, 1, 0); a normal of (0, 2, 0) would
    // give (1, 7, 0).
    static void Reflect(const FVector3& vector, const FVector3& normal, FVector3& result);

    // MathHelper operations on each component.
    static FVector3 Lerp(FVector3 value1, FVector3 value2, DFloat amount);
    // The amount is not clamped: 1.5 between (0, 0, 0) and (10, 20, 30) gives (15, 30, 45).
    static void Lerp(const FVector3& value1, const FVector3& value2, DFloat amount, FVector3& result);
    static FVector3 Barycentric(FVector3 value1, FVector3 value2, FVector3 value3, DFloat amount1, DFloat amount2);
    // amount1 weighs value2 and amount2 weighs value3, value1 taking the rest: 0.25 and 0.5 leave
    // it 0.25.
    static void Barycentric(const FVector3& value1, const FVector3& value2, const FVector3& value3, DFloat amount1,
                            DFloat amount2, FVector3& result);
    static FVector3 CatmullRom(FVector3 value1, FVector3 value2, FVector3 value3, FVector3 value4, DFloat amount);
    static void CatmullRom(const FVector3& value1, const FVector3& value2, const FVector3& value3,
                           const FVector3& value4, DFloat amount, FVector3& result);
    static FVector3 Hermite(FVector3 value1, FVector3 tangent1, FVector3 value2, FVector3 tangent2, DFloat amount);
    static void Hermite(const FVector3& value1, const FVector3& tangent1, const FVector3& value2,
                        const FVector3& tangent2, DFloat amount, FVector3& result);
    static FVector3 SmoothStep(FVector3 value1, FVector3 value2, DFloat amount);
    static void SmoothStep(const FVector3& value1, const FVector3& value2, DFloat amount, FVector3& result);
    static FVector3 Clamp(FVector3 value1, FVector3 min, FVector3 max);
    // Each component is limited by itself, so where min exceeds max in one component, min wins
    // there only.
    static void Clamp(const FVector3& value1, const FVector3& min, const FVector3& max, FVector3& result);
    static FVector3 Min(FVector3 value1, FVector3 value2);
    // The result can equal neither input: (1, 5, 2) and (3, 4, 2) give (1, 4, 2).
    static void Min(const FVector3& value1, const FVector3& value2, FVector3& result);
    static FVector3 Max(FVector3 value1, FVector3 value2);
    static void Max(const FVector3& value1, const FVector3& value2, FVector3& result);

    // Position times matrix (row vector), the fourth row adding the translation.
    static FVector3 Transform(FVector3 position, const FMatrix& matrix);
    static void Transform(const FVector3& position, const FMatrix& matrix, FVector3& result);
    // Without the fourth-row terms.
    static FVector3 TransformNormal(FVector3 normal, const FMatrix& matrix);
    // Meant for directions, which a translation must not move. A scaling matrix still changes the
    // length, so normalize again where unit length matters.
    static void TransformNormal(const FVector3& normal, const FMatrix& matrix, FVector3& result);
    // The array forms are not implemented: they throw NotImplementedError.
    static void Transform(const FVector3* sourceArray, const FMatrix& matrix, FVector3* destinationArray);
    static void Transform(const FVector3* sourceArray, int sourceIndex, const FMatrix& matrix,
                          FVector3* destinationArray, int destinationIndex, int length);
    static void TransformNormal(const FVector3* sourceArray, const FMatrix& matrix, FVector3* destinationArray);
    static void TransformNormal(const FVector3* sourceArray, int sourceIndex, const FMatrix& matrix,
                                FVector3* destinationArray, int destinationIndex, int length);

    friend FVector3 operator+(FVector3 a, FVector3 b) { return Add(a, b); }
    friend FVector3 operator-(FVector3 a, FVector3 b) { return Subtract(a, b); }
    friend FVector3 operator-(FVector3 a) { return Negate(a); }
    friend FVector3 operator*(FVector3 a, FVector3 b) { return Multiply(a, b); }
    friend FVector3 operator*(FVector3 a, DFloat s) { return Multiply(a, s); }
    // Swaps the operands into the same Multiply call, so `s * a` and `a * s` agree exactly.
    friend FVector3 operator*(DFloat s, FVector3 a) { return Multiply(a, s); }
    friend FVector3 operator/(FVector3 a, FVector3 b) { return Divide(a, b); }
    friend FVector3 operator/(FVector3 a, DFloat s) { return Divide(a, s); }
    friend constexpr bool operator==(const FVector3& a, const FVector3& b) = default;

    // Exact comparison without tolerance. Equal vectors share a hash code, but the reverse does
    // not hold: (1, 2, 3) and (3, 2, 1) both hash to 6.
    constexpr bool Equals(const FVector3& other) const { return *this == other; }
    // Floor of x + y + z as a 32-bit integer.
    int32_t GetHashCode() const;
    // "{X:x Y:y Z:z}".
    std::string ToString() const;
};
