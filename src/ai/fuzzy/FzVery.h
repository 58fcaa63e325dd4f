#pragma once

#include "ai/fuzzy/FzSet.h"

#include <memory>

namespace FuzzyModule {

// "Very": the square of the set's degree.
class FzVery : public FuzzyTerm {
public:
    // The hedge on the set of a set term (the only way to make a first one).
    explicit FzVery(const FzSet& ft) : set(ft.set) {}
    FzVery(const FzVery& other) = default;

    std::unique_ptr<FuzzyTerm> Clone() const override { return std::make_unique<FzVery>(*this); }
    DFloat GetDOM() const override { return set->GetDOM() * set->GetDOM(); }
    void ClearDOM() override { set->ClearDOM(); }
    void ORwithDOM(DFloat v) override { set->ORwithDOM(v); }

    std::shared_ptr<FuzzySet> set;
};

} // namespace FuzzyModule
