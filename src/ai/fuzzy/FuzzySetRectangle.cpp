/*
 * Answers with 1 or 0 and has no slope, so nothing is divided and a zero offset needs no special
 * case.
 */
#include "ai/fuzzy/FuzzySetRectangle.h"

namespace FuzzyModule {

FuzzySetRectangle::FuzzySetRectangle(DFloat mid, DFloat left, DFloat right)
    : FuzzySet(mid), midPoint(mid), leftOffset(left), rightOffset(right)
{
}

DFloat FuzzySetRectangle::CalculateDOM(DFloat val) const
{
    if (val >= midPoint - leftOffset && val <= midPoint + rightOffset) {
        return DFloat::One;
    }
    return DFloat::Zero;
}

} // namespace FuzzyModule
