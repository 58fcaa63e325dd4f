#pragma once

#include "ai/fuzzy/FzSet.h"

#include <memory>

namespace FuzzyModule {

// "Fairly": the set's degree through the physics helpers' bit-trick
// InvSqrt, bit for bit as every client computes it.
class FzFairly : public FuzzyTerm {
public:
    // The hedge on the set of a set term (the only way to make a first one).
    explicit FzFairly(const FzSet& ft) : set(ft.set) {}
    FzFairly(const FzFairly& other) = default;

    std::unique_ptr<FuzzyTerm> Clone() const override { return std::make_unique<FzFairly>(*this); }
    DFloat GetDOM() const override;
    void ClearDOM() override { set->ClearDOM(); }
    void ORwithDOM(DFloat v) override { set->ORwithDOM(v); }

    std::shared_ptr<FuzzySet> set;
};

} // namespace FuzzyModule
