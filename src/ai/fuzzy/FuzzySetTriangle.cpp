/*
 * Computes a pointed set from two separate slopes, with the peak itself as the representative
 * value.
 */
#include "ai/fuzzy/FuzzySetTriangle.h"

namespace FuzzyModule {

FuzzySetTriangle::FuzzySetTriangle(DFloat peak, DFloat left, DFloat right)
    : FuzzySet(peak), peakPoint(peak), leftOffset(left), rightOffset(right)
{
}

DFloat FuzzySetTriangle::CalculateDOM(DFloat val) const
{
    // A zero offset at the peak would divide by 0 below.
    if ((rightOffset == DFloat::Zero && peakPoint == val) || (leftOffset == DFloat::Zero && peakPoint == val)) {
        return DFloat::One;
    }
    if (val <= peakPoint && val >= peakPoint - leftOffset) {
        // With peak 20 and left 10, a value of 15 gives 0.1 * (15 - 10) = 0.5.
        const DFloat grad = DFloat::One / leftOffset;
        return grad * (val - (peakPoint - leftOffset));
    }
    if (val > peakPoint && val < peakPoint + rightOffset) {
        // With peak 20 and right 5, a value of 22 gives -0.2 * 2 + 1 = 0.6.
        const DFloat grad = DFloat::One / (-rightOffset);
        return grad * (val - peakPoint) + DFloat::One;
    }
    return DFloat::Zero;
}

} // namespace FuzzyModule
