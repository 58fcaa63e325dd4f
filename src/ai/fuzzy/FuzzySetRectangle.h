#pragma once

#include "ai/fuzzy/FuzzySet.h"

namespace FuzzyModule {

// Full membership from midpoint - left to midpoint + right, both included.
class FuzzySetRectangle : public FuzzySet {
public:
    FuzzySetRectangle(DFloat mid, DFloat left, DFloat right);

    DFloat CalculateDOM(DFloat val) const override;

protected:
    DFloat midPoint;
    DFloat leftOffset;
    DFloat rightOffset;
};

} // namespace FuzzyModule
