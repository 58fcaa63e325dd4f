/*
 * Combines terms by their minimum. Cloned set terms still share the variable's membership sets, so
 * changes made through them reach the variable.
 */
#include "ai/fuzzy/FzAND.h"

namespace FuzzyModule {

FzAND::FzAND(const FzAND& other) : FuzzyTerm()
{
    for (const auto& term : other.terms) {
        terms.push_back(term->Clone());
    }
}

FzAND::FzAND(const std::vector<std::reference_wrapper<const FuzzyTerm>>& ops)
{
    for (const FuzzyTerm& term : ops) {
        terms.push_back(term.Clone());
    }
}

DFloat FzAND::GetDOM() const
{
    // Starts high so that the first ordinary degree replaces it: 0.7 and 0.4 give 0.4.
    DFloat smallest = DFloat::MaxValue;
    for (const auto& term : terms) {
        const DFloat dom = term->GetDOM();
        if (dom < smallest) {
            smallest = dom;
        }
    }
    return smallest;
}

void FzAND::ClearDOM()
{
    for (auto& term : terms) {
        term->ClearDOM();
    }
}

void FzAND::ORwithDOM(DFloat v)
{
    for (auto& term : terms) {
        term->ORwithDOM(v);
    }
}

} // namespace FuzzyModule
