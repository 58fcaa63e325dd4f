#pragma once

#include "ai/fuzzy/FuzzyTerm.h"

#include <memory>

namespace FuzzyModule {

// If antecedent then consequence. The rule refers to the caller's terms; it
// does not copy them.
class FuzzyRule {
public:
    FuzzyRule(std::shared_ptr<FuzzyTerm> ant, std::shared_ptr<FuzzyTerm> con)
        : antecedent(std::move(ant)), consequence(std::move(con))
    {
    }

    void SetConfidenceOfConsequentToZero() { consequence->ClearDOM(); }
    // Raises the consequence to the antecedent's degree.
    void Calculate() { consequence->ORwithDOM(antecedent->GetDOM()); }

    std::shared_ptr<FuzzyTerm> antecedent;
    std::shared_ptr<FuzzyTerm> consequence;
};

} // namespace FuzzyModule
