/*
 * Evaluates interpolation polynomials and angle conversions on single DFloat values, without state
 * between calls. SmoothStep is built from Clamp and Hermite; the others stand alone. Regrouping a
 * formula can change the last digits, because each product is rounded separately.
 */
#include "math/MathHelper.h"

namespace {

const DFloat Two(2);
const DFloat Three(3);
const DFloat Four(4);
const DFloat Five(5);

} // namespace

DFloat MathHelper::Lerp(DFloat value1, DFloat value2, DFloat amount) { return value1 + (value2 - value1) * amount; }

DFloat MathHelper::Barycentric(DFloat value1, DFloat value2, DFloat value3, DFloat amount1, DFloat amount2)
{
    return value1 + (value2 - value1) * amount1 + (value3 - value1) * amount2;
}

DFloat MathHelper::CatmullRom(DFloat value1, DFloat value2, DFloat value3, DFloat value4, DFloat amount)
{
    const DFloat sq = amount * amount;
    const DFloat cu = sq * amount;
    // Passes through the middle points: amount 0 leaves half of 2 * value2, and at amount 1 the
    // terms sum to half of 2 * value3.
    return DFloat::Half *
           (Two * value2 + (value3 - value1) * amount + (Two * value1 - Five * value2 + Four * value3 - value4) * sq +
            (Three * value2 - value1 - Three * value3 + value4) * cu);
}

DFloat MathHelper::Hermite(DFloat value1, DFloat tangent1, DFloat value2, DFloat tangent2, DFloat amount)
{
    // The end points skip the polynomial, where rounded products might not cancel exactly.
    if (amount == DFloat::Zero) {
        return value1;
    }
    if (amount == DFloat::One) {
        return value2;
    }
    const DFloat sq = amount * amount;
    const DFloat cu = sq * amount;
    return (Two * value1 - Two * value2 + tangent2 + tangent1) * cu +
           (Three * value2 - Three * value1 - Two * tangent1 - tangent2) * sq + tangent1 * amount + value1;
}

DFloat MathHelper::SmoothStep(DFloat value1, DFloat value2, DFloat amount)
{
    // Zero tangents flatten both ends: from 0 to 10, amount 0.25 gives 1.5625.
    return Hermite(value1, DFloat::Zero, value2, DFloat::Zero, Clamp(amount, DFloat::Zero, DFloat::One));
}

DFloat MathHelper::Clamp(DFloat value, DFloat min, DFloat max)
{
    value = value > max ? max : value;
    value = value < min ? min : value;
    return value;
}

DFloat MathHelper::ToDegrees(DFloat radians) { return radians * DFloat(57.29577951308232); }

DFloat MathHelper::ToRadians(DFloat degrees) { return degrees * DFloat(0.017453292519943295); }

DFloat MathHelper::WrapAngle(DFloat angle)
{
    const DFloat twoPi = DFloat(6.2831854820251465);
    const DFloat pi = DFloat(3.14159274f);
    DFloat r = angle % twoPi;
    // The lower bound is inclusive, so -pi becomes pi. An angle of 4 becomes about -2.283.
    if (r <= -pi) {
        r += twoPi;
    } else if (r > pi) {
        r -= twoPi;
    }
    return r;
}
