/*
 * Computes a set that is flat up to its peak and slopes down after it.
 */
#include "ai/fuzzy/FuzzySetLeftShoulder.h"

namespace FuzzyModule {

// The representative value is the middle of the flat part: peak 20 and left 10 give (10 + 20) / 2
// = 15.
FuzzySetLeftShoulder::FuzzySetLeftShoulder(DFloat peak, DFloat left, DFloat right)
    : FuzzySet(((peak - left) + peak) / DFloat(2)), peakPoint(peak), leftOffset(left), rightOffset(right)
{
}

DFloat FuzzySetLeftShoulder::CalculateDOM(DFloat val) const
{
    // A zero offset at the peak would divide by 0 below.
    if ((rightOffset == DFloat::Zero && peakPoint == val) || (leftOffset == DFloat::Zero && peakPoint == val)) {
        return DFloat::One;
    }
    if (val >= peakPoint && val < peakPoint + rightOffset) {
        // With peak 20 and right 10, a value of 25 gives -0.1 * 5 + 1 = 0.5.
        const DFloat grad = DFloat::One / (-rightOffset);
        return grad * (val - peakPoint) + DFloat::One;
    }
    if (val < peakPoint && val >= peakPoint - leftOffset) {
        return DFloat::One;
    }
    return DFloat::Zero;
}

} // namespace FuzzyModule
