/*
 * Builds membership sets from absolute bounds and converts between crisp values and degrees. The
 * Add methods all go through Store, which returns a term sharing the stored set, so rules holding
 * such terms change the degrees kept here. Fuzzify sets those degrees from an input, and the two
 * DeFuzzify methods turn the current degrees back into one value without changing them.
 */
#include "ai/fuzzy/FuzzyVariable.h"

#include "ai/fuzzy/FuzzySetLeftShoulder.h"
#include "ai/fuzzy/FuzzySetRectangle.h"
#include "ai/fuzzy/FuzzySetRightShoulder.h"
#include "ai/fuzzy/FuzzySetTriangle.h"
#include "math/MathHelper.h"

namespace FuzzyModule {

FzSet FuzzyVariable::Store(const std::string& name, std::shared_ptr<FuzzySet> set, DFloat minBound, DFloat maxBound)
{
    bool replaced = false;
    for (auto& [setName, stored] : memberSets) {
        if (setName == name) {
            // Terms returned earlier for this name go on pointing at the former set, which this
            // variable no longer reads.
            stored = set;
            replaced = true;
            break;
        }
    }
    if (!replaced) {
        memberSets.emplace_back(name, set);
    }
    // The range only widens: replacing a wide set with a narrow one leaves the wide range, and so
    // the centroid's sampling step, as it was.
    AdjustRangeToFit(minBound, maxBound);
    return FzSet(std::move(set));
}

FzSet FuzzyVariable::AddLeftShoulderSet(const std::string& name, DFloat minBound, DFloat peak, DFloat maxBound)
{
    // The bounds become distances from the peak: 0, 10 and 30 give a left offset of 10 and a right
    // offset of 20.
    return Store(name, std::make_shared<FuzzySetLeftShoulder>(peak, peak - minBound, maxBound - peak), minBound,
                 maxBound);
}

FzSet FuzzyVariable::AddRightShoulderSet(const std::string& name, DFloat minBound, DFloat peak, DFloat maxBound)
{
    return Store(name, std::make_shared<FuzzySetRightShoulder>(peak, peak - minBound, maxBound - peak), minBound,
                 maxBound);
}

FzSet FuzzyVariable::AddTriangleSet(const std::string& name, DFloat minBound, DFloat peak, DFloat maxBound)
{
    return Store(name, std::make_shared<FuzzySetTriangle>(peak, peak - minBound, maxBound - peak), minBound, maxBound);
}

FzSet FuzzyVariable::AddRectangleSet(const std::string& name, DFloat minBound, DFloat peak, DFloat maxBound)
{
    return Store(name, std::make_shared<FuzzySetRectangle>(peak, peak - minBound, maxBound - peak), minBound, maxBound);
}

void FuzzyVariable::Fuzzify(DFloat val)
{
    for (auto& [name, set] : memberSets) {
        // Overwrites the degree instead of raising it, so nothing remains from an earlier value or
        // from a rule.
        set->SetDOM(set->CalculateDOM(val));
    }
}

DFloat FuzzyVariable::DeFuzzifyMaxAv() const
{
    DFloat bottom;
    DFloat top;
    for (const auto& [name, set] : memberSets) {
        bottom += set->GetDOM();
        // Degrees 0.25 and 0.75 on representative values 10 and 30 give (2.5 + 22.5) / 1 = 25.
        top += set->GetRepresentativeVal() * set->GetDOM();
    }
    if (bottom == DFloat::Zero) {
        return DFloat::Zero;
    }
    return top / bottom;
}

DFloat FuzzyVariable::DeFuzzifyCentroid(std::int32_t numSamples) const
{
    // Without samples nothing is covered (and the step would divide by 0).
    if (numSamples < 1) {
        return DFloat::Zero;
    }
    // A range of 0 to 30 with 15 samples gives a step of 2, so x runs 2, 4 and on to 30; the lower
    // end itself is not sampled.
    const DFloat stepSize = (maxRange - minRange) / DFloat(numSamples);
    DFloat totalArea;
    DFloat sumOfMoments;
    for (std::int32_t samp = 1; samp <= numSamples; ++samp) {
        for (const auto& [name, set] : memberSets) {
            const DFloat x = minRange + DFloat(samp) * stepSize;
            // The shape is cut off at the set's degree: 0.8 at x with a degree of 0.5 contributes
            // 0.5. Where sets overlap, each adds its own share.
            const DFloat contribution = MathHelper::Min(set->CalculateDOM(x), set->GetDOM());
            totalArea += contribution;
            sumOfMoments += x * contribution;
        }
    }
    if (totalArea == DFloat::Zero) {
        return DFloat::Zero;
    }
    return sumOfMoments / totalArea;
}

void FuzzyVariable::AdjustRangeToFit(DFloat minBound, DFloat maxBound)
{
    if (minBound < minRange) {
        minRange = minBound;
    }
    if (maxBound > maxRange) {
        maxRange = maxBound;
    }
}

std::string FuzzyVariable::ToString() const
{
    std::string text;
    for (const auto& [name, set] : memberSets) {
        text += "\n" + name + " is " + set->GetDOM().ToString();
    }
    text += "\nMin Range: " + minRange.ToString() + "\nMax Range: " + maxRange.ToString();
    return text;
}

} // namespace FuzzyModule
