#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "math/DFloat.h"

struct FMatrix;

// A floating-point vector of the presentation side with public float fields
// x and y and no z (the engine's two-float vector).
template <class V>
concept TwoFloatVector = requires(V v)
{
    {
        v.x
        } -> std::convertible_to<float>;
    {
        v.y
        } -> std::convertible_to<float>;
}
&&!requires(V v) { v.z; };

// A floating-point vector with public float fields x, y and z (the engine's
// three-float vector).
template <class V>
concept ThreeFloatVector = requires(V v)
{
    {
        v.x
        } -> std::convertible_to<float>;
    {
        v.y
        } -> std::convertible_to<float>;
    {
        v.z
        } -> std::convertible_to<float>;
};

// The two-dimensional vector of the deterministic simulation: a pair of
// DFloat computed exactly on their raw values.
struct DVector2 {
    DFloat x;
    DFloat y;

    constexpr DVector2() = default;
    constexpr DVector2(DFloat x_, DFloat y_) : x(x_), y(y_) {}
    constexpr DVector2(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    // (v, v).
    explicit constexpr DVector2(DFloat v) : x(v), y(v) {}
    // From the engine's two-float vector (also an implicit conversion);
    // each float converts by the single-precision DFloat conversion.
    template <TwoFloatVector V>
    DVector2(const V& v) : x(static_cast<float>(v.x)), y(static_cast<float>(v.y))
    {
    }
    // From the engine's three-float vector; z is ignored.
    template <ThreeFloatVector V>
    explicit DVector2(const V& v) : x(static_cast<float>(v.x)), y(static_cast<float>(v.y))
    {
    }

    // The engine's two-float vector of the components in single precision.
    template <TwoFloatVector V>
    V ToVector2() const
    {
        V v{};
        v.x = static_cast<float>(x);
        v.y = static_cast<float>(y);
        return v;
    }
    // The engine's three-float vector (x, y, 0).
    template <ThreeFloatVector V>
    V ToVector3() const
    {
        V v{};
        v.x = static_cast<float>(x);
        v.y = static_cast<float>(y);
        v.z = 0.0f;
        return v;
    }

    static constexpr DVector2 Zero() { return DVector2(0, 0); }
    static constexpr DVector2 One() { return DVector2(1, 1); }
    static constexpr DVector2 Down() { return DVector2(0, -1); }
    static constexpr DVector2 Up() { return DVector2(0, 1); }

    friend constexpr DVector2 operator+(DVector2 a, DVector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr DVector2 operator-(DVector2 a, DVector2 b) { return {a.x - b.x, a.y - b.y}; }
    // Each component negated (MinValue becomes MaxValue).
    friend constexpr DVector2 operator-(DVector2 a) { return {-a.x, -a.y}; }
    // a * s also serves a * n and a * f through the DFloat conversions.
    friend constexpr DVector2 operator*(DVector2 a, DFloat s) { return {a.x * s, a.y * s}; }
    friend constexpr DVector2 operator*(DVector2 a, DVector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend DVector2 operator/(DVector2 a, DFloat s) { return {a.x / s, a.y / s}; }
    friend DVector2 operator/(DVector2 a, DVector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr bool operator==(const DVector2& a, const DVector2& b) = default;

    constexpr DVector2& operator+=(DVector2 b) { return *this = *this + b; }
    constexpr DVector2& operator-=(DVector2 b) { return *this = *this - b; }
    constexpr DVector2& operator*=(DFloat s) { return *this = *this * s; }
    constexpr DVector2& operator*=(DVector2 b) { return *this = *this * b; }
    DVector2& operator/=(DFloat s) { return *this = *this / s; }
    DVector2& operator/=(DVector2 b) { return *this = *this / b; }

    // a.y*b.y + a.x*b.x.
    static constexpr DFloat Dot(DVector2 a, DVector2 b) { return a.y * b.y + a.x * b.x; }
    static constexpr DFloat DistanceSquared(DVector2 a, DVector2 b)
    {
        const DVector2 d = a - b;
        return d.y * d.y + d.x * d.x;
    }
    static DFloat Distance(DVector2 a, DVector2 b) { return DFloat::Sqrt(DistanceSquared(a, b)); }
    // The SQUARED length.
    constexpr DFloat Magnitude() const { return DistanceSquared(*this, Zero()); }
    // The length.
    DFloat SqrtMagnitude() const { return DFloat::Sqrt(Magnitude()); }
    // Normalises in place; a vector whose x*y product has no bit left
    // becomes the signs of its components.
    void Normalize();
    DVector2 Normalized() const
    {
        DVector2 v = *this;
        v.Normalize();
        return v;
    }

    static constexpr DVector2 Abs(DVector2 a) { return {DFloat::Abs(a.x), DFloat::Abs(a.y)}; }
    static constexpr DVector2 Clamp(DVector2 value, DVector2 min, DVector2 max)
    {
        return {DFloat::Clamp(value.x, min.x, max.x), DFloat::Clamp(value.y, min.y, max.y)};
    }
    static constexpr DVector2 Max(DVector2 a, DVector2 b) { return {DFloat::Max(a.x, b.x), DFloat::Max(a.y, b.y)}; }
    static constexpr DVector2 Min(DVector2 a, DVector2 b) { return {DFloat::Min(a.x, b.x), DFloat::Min(a.y, b.y)}; }

    // Position p transformed by m (row vector times matrix, z = 0).
    static DVector2 Transform(DVector2 position, const FMatrix& matrix);
    // Not implemented: throws NotImplementedError.
    static void Transform(const DVector2* sourceArray, const FMatrix& matrix, DVector2* destinationArray);

    constexpr bool Equals(DVector2 other) const { return *this == other; }
    // Sum of the components' hashes, 32-bit wrap.
    constexpr int32_t GetHashCode() const
    {
        return static_cast<int32_t>(static_cast<uint32_t>(x.GetHashCode()) + static_cast<uint32_t>(y.GetHashCode()));
    }
    // "(x, y)", e.g. "(1.5, -2)".
    std::string ToString() const { return "(" + x.ToString() + ", " + y.ToString() + ")"; }
};
