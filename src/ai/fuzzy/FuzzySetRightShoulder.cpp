/*
 * Computes a set that climbs to its peak and stays full after it.
 */
#include "ai/fuzzy/FuzzySetRightShoulder.h"

namespace FuzzyModule {

// The representative value is the middle of the flat part: peak 20 and right 10 give (30 + 20) / 2
// = 25.
FuzzySetRightShoulder::FuzzySetRightShoulder(DFloat peak, DFloat left, DFloat right)
    : FuzzySet(((peak + right) + peak) / DFloat(2)), peakPoint(peak), leftOffset(left), rightOffset(right)
{
}

DFloat FuzzySetRightShoulder::CalculateDOM(DFloat val) const
{
    // A zero offset at the peak would divide by 0 below.
    if ((rightOffset == DFloat::Zero && peakPoint == val) || (leftOffset == DFloat::Zero && peakPoint == val)) {
        return DFloat::One;
    }
    if (val <= peakPoint && val > peakPoint - leftOffset) {
        // With peak 20 and left 10, a value of 15 gives 0.1 * (15 - 10) = 0.5.
        const DFloat grad = DFloat::One / leftOffset;
        return grad * (val - (peakPoint - leftOffset));
    }
    if (val > peakPoint && val <= peakPoint + rightOffset) {
        return DFloat::One;
    }
    return DFloat::Zero;
}

} // namespace FuzzyModule
