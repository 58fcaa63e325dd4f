#pragma once

#include "math/DFloat.h"

// Scalar interpolation and angle helpers on DFloat. Every product is a DFloat
// product, truncated by itself, in the order written.
class MathHelper {
public:
    MathHelper() = delete;

    // value1 + (value2 - value1) * amount.
    static DFloat Lerp(DFloat value1, DFloat value2, DFloat amount);
    static DFloat Barycentric(DFloat value1, DFloat value2, DFloat value3, DFloat amount1, DFloat amount2);
    static DFloat CatmullRom(DFloat value1, DFloat value2, DFloat value3, DFloat value4, DFloat amount);
    // amount 0 gives value1 and amount 1 gives value2 exactly.
    static DFloat Hermite(DFloat value1, DFloat tangent1, DFloat value2, DFloat tangent2, DFloat amount);
    static DFloat SmoothStep(DFloat value1, DFloat value2, DFloat amount);
    // Lowered to max first, then raised to min: min wins when min > max.
    static DFloat Clamp(DFloat value, DFloat min, DFloat max);
    static DFloat Min(DFloat value1, DFloat value2) { return DFloat::Min(value1, value2); }
    static DFloat Max(DFloat value1, DFloat value2) { return DFloat::Max(value1, value2); }
    static DFloat Distance(DFloat value1, DFloat value2) { return DFloat::Abs(value1 - value2); }
    static DFloat ToDegrees(DFloat radians);
    static DFloat ToRadians(DFloat degrees);
    // The angle (radians) brought into (-pi, pi].
    static DFloat WrapAngle(DFloat angle);
};
