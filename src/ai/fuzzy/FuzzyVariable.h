#pragma once

#include "ai/fuzzy/FuzzySet.h"
#include "ai/fuzzy/FzSet.h"
#include "math/DFloat.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace FuzzyModule {

// A linguistic variable: named membership sets, in the order they were
// added, and the range they cover (which always includes 0).
class FuzzyVariable {
public:
    // Each makes its shape with middle = peak, left = peak - minBound and
    // right = maxBound - peak, stores it under name (a name given again
    // replaces its set in place), widens the range and returns a term on
    // the stored set.
    FzSet AddLeftShoulderSet(const std::string& name, DFloat minBound, DFloat peak, DFloat maxBound);
    FzSet AddRightShoulderSet(const std::string& name, DFloat minBound, DFloat peak, DFloat maxBound);
    FzSet AddTriangleSet(const std::string& name, DFloat minBound, DFloat peak, DFloat maxBound);
    FzSet AddRectangleSet(const std::string& name, DFloat minBound, DFloat peak, DFloat maxBound);

    // Every set's degree of membership of val (no range check).
    void Fuzzify(DFloat val);
    // The representative values weighted by the degrees; 0 when every degree is 0.
    DFloat DeFuzzifyMaxAv() const;
    // The centre of the sets' degrees clipped shapes, sampled numSamples times
    // above the lower end of the range; 0 when nothing is covered.
    DFloat DeFuzzifyCentroid(std::int32_t numSamples) const;
    void AdjustRangeToFit(DFloat minBound, DFloat maxBound);
    std::string ToString() const;

    std::vector<std::pair<std::string, std::shared_ptr<FuzzySet>>> memberSets;
    DFloat minRange;
    DFloat maxRange;

private:
    FzSet Store(const std::string& name, std::shared_ptr<FuzzySet> set, DFloat minBound, DFloat maxBound);
};

} // namespace FuzzyModule
