/*
 * Builds rotations from Euler angles, combines them, applies them to vectors and reads the angles
 * back. Euler and EulerAngles have to agree on the order y * x * z: the extraction formulas hold
 * for that product only. Trigonometry runs in double and is narrowed to float at the end.
 */
#include "engine/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

Quaternion AxisAngle(double ax, double ay, double az, double degrees)
{
    // A quaternion holds half the angle: 90 degrees about z gives z = sin 45 and w = cos 45, both
    // about 0.7071. The axis has to be of unit length.
    double half = degrees * kDegToRad * 0.5;
    double s = std::sin(half);
    return {static_cast<float>(ax * s), static_cast<float>(ay * s), static_cast<float>(az * s),
            static_cast<float>(std::cos(half))};
}
} // namespace

float NormalizeDegrees(float degrees)
{
    float r = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here.
    if (r < 0.0f)
        r += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360, which lies outside the range;
    // this brings it to 0.
    if (r >= 360.0f)
        r -= 360.0f;
    return r;
}

Quaternion Quaternion::Euler(Vector3 d)
{
    // Applied z first, then x, then y: q = qy * qx * qz.
    return AxisAngle(0, 1, 0, d.y) * AxisAngle(1, 0, 0, d.x) * AxisAngle(0, 0, 1, d.z);
}

Quaternion Quaternion::operator*(const Quaternion& o) const
{
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Holds for unit quaternions only; another length would distort the vector as well as turn it.
Vector3 Quaternion::operator*(Vector3 v) const
{
    // v' = q v q^-1, expanded.
    float tx = 2.0f * (y * v.z - z * v.y);
    float ty = 2.0f * (z * v.x - x * v.z);
    float tz = 2.0f * (x * v.y - y * v.x);
    return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz), v.z + w * tz + (x * ty - y * tx)};
}

Vector3 Quaternion::EulerAngles() const
{
    // Pure rotations about z (the 2D case) come back exactly.
    if (x == 0.0f && y == 0.0f) {
        double angle = 2.0 * std::atan2(static_cast<double>(z), static_cast<double>(w)) * kRadToDeg;
        return {0.0f, 0.0f, NormalizeDegrees(static_cast<float>(angle))};
    }
    double sx = 2.0 * (static_cast<double>(w) * x - static_cast<double>(y) * z);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    sx = std::clamp(sx, -1.0, 1.0);
    double ex, ey, ez;
    if (std::abs(sx) > 0.9999995) {
        // Gimbal lock: fold the y turn into z.
        ex = std::asin(sx);
        ey = 0.0;
        // Near x = 90 or -90 the y and z turns share one axis, and only their combination can be
        // recovered. With x at 90, y = 30 and z = 50 read back as y = 0 and z = 20, the same
        // rotation.
        ez = std::atan2(2.0 * (static_cast<double>(w) * z - static_cast<double>(x) * y),
                        1.0 - 2.0 * (static_cast<double>(y) * y + static_cast<double>(z) * z));
    } else {
        ex = std::asin(sx);
        ey = std::atan2(2.0 * (static_cast<double>(w) * y + static_cast<double>(x) * z),
                        1.0 - 2.0 * (static_cast<double>(x) * x + static_cast<double>(y) * y));
        ez = std::atan2(2.0 * (static_cast<double>(w) * z + static_cast<double>(x) * y),
                        1.0 - 2.0 * (static_cast<double>(x) * x + static_cast<double>(z) * z));
    }
    return {NormalizeDegrees(static_cast<float>(ex * kRadToDeg)), NormalizeDegrees(static_cast<float>(ey * kRadToDeg)),
            NormalizeDegrees(static_cast<float>(ez * kRadToDeg))};
}

} // namespace Engine
