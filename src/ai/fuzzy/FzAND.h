#pragma once

#include "ai/fuzzy/FuzzyTerm.h"

#include <functional>
#include <memory>
#include <vector>

namespace FuzzyModule {

// The smallest degree of its terms (DFloat::MaxValue when it has none); clearing and raising reach every term.
// It holds clones of the terms it is made from, in order.
class FzAND : public FuzzyTerm {
public:
    FzAND() = default;
    FzAND(const FzAND& other);
    explicit FzAND(const std::vector<std::reference_wrapper<const FuzzyTerm>>& ops);

    std::unique_ptr<FuzzyTerm> Clone() const override { return std::make_unique<FzAND>(*this); }
    DFloat GetDOM() const override;
    void ClearDOM() override;
    void ORwithDOM(DFloat v) override;

    std::vector<std::unique_ptr<FuzzyTerm>> terms;
};

} // namespace FuzzyModule
