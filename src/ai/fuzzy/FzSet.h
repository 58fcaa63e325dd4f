#pragma once

#include "ai/fuzzy/FuzzySet.h"
#include "ai/fuzzy/FuzzyTerm.h"

#include <memory>

namespace FuzzyModule {

// A term on one membership set of a variable; copies share the set.
class FzSet : public FuzzyTerm {
public:
    explicit FzSet(std::shared_ptr<FuzzySet> fs) : set(std::move(fs)) {}
    FzSet(const FzSet& other) = default;

    std::unique_ptr<FuzzyTerm> Clone() const override { return std::make_unique<FzSet>(*this); }
    DFloat GetDOM() const override { return set->GetDOM(); }
    void ClearDOM() override { set->ClearDOM(); }
    void ORwithDOM(DFloat v) override { set->ORwithDOM(v); }

    std::shared_ptr<FuzzySet> set;
};

} // namespace FuzzyModule
