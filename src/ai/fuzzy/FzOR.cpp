/*
 * Combines terms by their maximum; cloned set terms share the variable's sets, so later
 * fuzzification shows through.
 */
#include "ai/fuzzy/FzOR.h"

namespace FuzzyModule {

FzOR::FzOR(const FzOR& other) : FuzzyTerm()
{
    for (const auto& term : other.terms) {
        terms.push_back(term->Clone());
    }
}

FzOR::FzOR(const std::vector<std::reference_wrapper<const FuzzyTerm>>& ops)
{
    for (const FuzzyTerm& term : ops) {
        terms.push_back(term.Clone());
    }
}

DFloat FzOR::GetDOM() const
{
    // Starts low so that even a degree of 0 replaces it: 0.2 and 0.7 give 0.7.
    DFloat largest = DFloat::MinValue;
    for (const auto& term : terms) {
        const DFloat dom = term->GetDOM();
        if (dom > largest) {
            largest = dom;
        }
    }
    return largest;
}

void FzOR::ClearDOM() {}

void FzOR::ORwithDOM(DFloat) {}

} // namespace FuzzyModule
