/*
 * Runs fuzzy inference over named variables and a list of rules. Rules and variables meet in
 * shared membership sets: Fuzzify writes the degrees that antecedents read, and rules raise the
 * degrees that defuzzification reads. Inputs must therefore be fuzzified before DeFuzzify is
 * called.
 */
#include "ai/fuzzy/FuzzyModule.h"

#include <stdexcept>

namespace FuzzyModule {

std::shared_ptr<FuzzyVariable> FuzzyModule::CreateFLV(const std::string& name)
{
    auto variable = std::make_shared<FuzzyVariable>();
    for (auto& [variableName, stored] : variables) {
        if (variableName == name) {
            // Terms made from the former variable still hold its sets, so rules built on them do
            // not reach the new one.
            stored = variable;
            return variable;
        }
    }
    variables.emplace_back(name, variable);
    return variable;
}

void FuzzyModule::AddRule(std::shared_ptr<FuzzyTerm> antecedent, std::shared_ptr<FuzzyTerm> consequence)
{
    rules.emplace_back(std::move(antecedent), std::move(consequence));
}

FuzzyVariable& FuzzyModule::Variable(const std::string& name) const
{
    for (const auto& [variableName, variable] : variables) {
        if (variableName == name) {
            return *variable;
        }
    }
    throw std::out_of_range("no fuzzy variable named " + name);
}

void FuzzyModule::Fuzzify(const std::string& name, DFloat val) { Variable(name).Fuzzify(val); }

DFloat FuzzyModule::DeFuzzify(const std::string& name, DefuzzifyMethod method)
{
    // Rules only raise degrees, so without this reset the results of an earlier call would linger.
    SetConfidencesOfConsequentsToZero();
    for (auto& rule : rules) {
        // Rules sharing a consequent set leave the largest degree: 0.3 and then 0.6 gives 0.6.
        rule.Calculate();
    }
    switch (method) {
    case DefuzzifyMethod::MaxAv: return Variable(name).DeFuzzifyMaxAv();
    case DefuzzifyMethod::Centroid: return Variable(name).DeFuzzifyCentroid(numSamples);
    }
    return DFloat::Zero;
}

void FuzzyModule::SetConfidencesOfConsequentsToZero()
{
    for (auto& rule : rules) {
        rule.SetConfidenceOfConsequentToZero();
    }
}

std::string FuzzyModule::ToString() const
{
    std::string text;
    for (const auto& [name, variable] : variables) {
        text += "\n--------------------------- " + name + variable->ToString();
    }
    return text;
}

} // namespace FuzzyModule
