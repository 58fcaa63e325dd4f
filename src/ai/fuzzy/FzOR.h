#pragma once

#include "ai/fuzzy/FuzzyTerm.h"

#include <functional>
#include <memory>
#include <vector>

namespace FuzzyModule {

// The largest degree of its terms (DFloat::MinValue when it has none); it cannot be a consequent, so clearing and raising do nothing.
// It holds clones of the terms it is made from, in order.
class FzOR : public FuzzyTerm {
public:
    FzOR() = default;
    FzOR(const FzOR& other);
    explicit FzOR(const std::vector<std::reference_wrapper<const FuzzyTerm>>& ops);

    std::unique_ptr<FuzzyTerm> Clone() const override { return std::make_unique<FzOR>(*this); }
    DFloat GetDOM() const override;
    void ClearDOM() override;
    void ORwithDOM(DFloat v) override;

    std::vector<std::unique_ptr<FuzzyTerm>> terms;
};

} // namespace FuzzyModule
