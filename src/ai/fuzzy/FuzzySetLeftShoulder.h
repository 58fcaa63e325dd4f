#pragma once

#include "ai/fuzzy/FuzzySet.h"

namespace FuzzyModule {

// Full membership up to the peak (from peak - left), falling to 0 at peak + right.
class FuzzySetLeftShoulder : public FuzzySet {
public:
    FuzzySetLeftShoulder(DFloat peak, DFloat left, DFloat right);

    DFloat CalculateDOM(DFloat val) const override;

protected:
    DFloat peakPoint;
    DFloat leftOffset;
    DFloat rightOffset;
};

} // namespace FuzzyModule
