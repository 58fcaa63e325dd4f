#pragma once

#include "math/DFloat.h"

#include <memory>

namespace FuzzyModule {

// A term of a rule: a set, a hedge on a set, or sets combined.
class FuzzyTerm {
public:
    virtual ~FuzzyTerm() = default;

    virtual std::unique_ptr<FuzzyTerm> Clone() const = 0;
    virtual DFloat GetDOM() const = 0;
    virtual void ClearDOM() = 0;
    virtual void ORwithDOM(DFloat v) = 0;
};

} // namespace FuzzyModule
