/*
 * Plain value arithmetic on three floats, with results returned as new vectors except for += and
 * -=, which change the object and return it for chaining. Scale and Divide work per component,
 * whereas * and / take a single factor. Conversion from Vector2 sets z to 0, and XY drops it
 * again.
 */
#pragma once

#include "engine/Vector2.h"

#include <cmath>

namespace Engine {

// A 3D float vector: transform positions, scales and Euler angles.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    // Exact float comparison, so values that differ by a rounding error are unequal.
    constexpr bool operator==(const Vector3&) const = default;

    // Component-wise product and quotient (scales).
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Divide(Vector3 a, Vector3 b)
    {
        // A zero divisor gives 0 instead of infinity or NaN: {6, 4, 1} by {2, 0, 4} gives {3, 0,
        // 0.25}.
        auto div = [](float n, float d) { return d == 0.0f ? 0.0f : n / d; };
        return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
    }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr Vector2 XY() const { return {x, y}; }
};

} // namespace Engine
