#pragma once

#include "ai/fuzzy/FuzzySet.h"

namespace FuzzyModule {

// Rising from 0 at peak - left to 1 at the peak and falling to 0 at peak + right.
class FuzzySetTriangle : public FuzzySet {
public:
    FuzzySetTriangle(DFloat peak, DFloat left, DFloat right);

    DFloat CalculateDOM(DFloat val) const override;

protected:
    DFloat peakPoint;
    DFloat leftOffset;
    DFloat rightOffset;
};

} // namespace FuzzyModule
