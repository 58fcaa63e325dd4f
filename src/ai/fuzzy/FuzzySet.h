#pragma once

#include "math/DFloat.h"

namespace FuzzyModule {

// A membership set of a fuzzy variable: its degree of membership for the
// value last fuzzified, and the value that stands for the set when a crisp
// value is made back from the degrees.
class FuzzySet {
public:
    explicit FuzzySet(DFloat repVal) : representativeValue(repVal) {}
    virtual ~FuzzySet() = default;

    // The degree of membership of val; leaves DOM alone.
    virtual DFloat CalculateDOM(DFloat val) const = 0;

    // Raises DOM to v when v is above it.
    void ORwithDOM(DFloat v)
    {
        if (v > DOM) {
            DOM = v;
        }
    }
    DFloat GetRepresentativeVal() const { return representativeValue; }
    void ClearDOM() { DOM = DFloat::Zero; }
    DFloat GetDOM() const { return DOM; }
    void SetDOM(DFloat v) { DOM = v; }

protected:
    DFloat DOM;
    DFloat representativeValue;
};

} // namespace FuzzyModule
