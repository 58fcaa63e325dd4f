#pragma once

#include "ai/fuzzy/FuzzySet.h"

namespace FuzzyModule {

// Rising from 0 at peak - left to full membership at the peak, full up to peak + right.
class FuzzySetRightShoulder : public FuzzySet {
public:
    FuzzySetRightShoulder(DFloat peak, DFloat left, DFloat right);

    DFloat CalculateDOM(DFloat val) const override;

protected:
    DFloat peakPoint;
    DFloat leftOffset;
    DFloat rightOffset;
};

} // namespace FuzzyModule
