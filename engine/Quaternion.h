#pragma once

#include "engine/Vector3.h"

namespace Engine {

// A rotation. Euler angles are in degrees, applied about z, then x, then y
// (so a pure z angle is the familiar 2D rotation); angles read back are
// normalised to [0, 360).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }

    Vector3 EulerAngles() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const; // rotates v

    bool operator==(const Quaternion&) const = default;
};

// An angle in degrees brought into [0, 360).
float NormalizeDegrees(float degrees);

} // namespace Engine
