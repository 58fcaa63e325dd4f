#pragma once

#include "ai/fuzzy/FuzzyRule.h"
#include "ai/fuzzy/FuzzyVariable.h"
#include "math/DFloat.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace FuzzyModule {

// A fuzzy-logic engine on DFloat: variables, rules from an antecedent term
// to a consequent term, fuzzification of crisp values and defuzzification
// of a variable by the mean of maxima or by the centroid.
class FuzzyModule {
public:
    enum class DefuzzifyMethod : std::int32_t { MaxAv = 0, Centroid = 1 };

    // Stores a new variable under name (replacing one of that name, in place).
    std::shared_ptr<FuzzyVariable> CreateFLV(const std::string& name);
    void AddRule(std::shared_ptr<FuzzyTerm> antecedent, std::shared_ptr<FuzzyTerm> consequence);
    // Throws std::out_of_range for a name that was never created.
    void Fuzzify(const std::string& name, DFloat val);
    // Clears every consequent, runs every rule in order and defuzzifies the
    // named variable; 0 for a method of another value. Throws
    // std::out_of_range for a name that was never created.
    DFloat DeFuzzify(const std::string& name, DefuzzifyMethod method);
    void SetConfidencesOfConsequentsToZero();
    std::string ToString() const;

    std::vector<std::pair<std::string, std::shared_ptr<FuzzyVariable>>> variables;
    std::int32_t numSamples = 15;
    std::vector<FuzzyRule> rules;

private:
    FuzzyVariable& Variable(const std::string& name) const;
};

} // namespace FuzzyModule
