#include "ai/fuzzy/FuzzyModule.h"
#include "ai/fuzzy/FzAND.h"
#include "ai/fuzzy/FzFairly.h"
#include "ai/fuzzy/FzOR.h"
#include "ai/fuzzy/FzVery.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using FuzzyModule::FzAND;
using FuzzyModule::FzOR;
using FuzzyModule::FzSet;
using Method = FuzzyModule::FuzzyModule::DefuzzifyMethod;

DFloat Raw(std::int64_t raw) { return DFloat::FromRaw(raw); }

// Two inputs, each one triangle (0, 10, 20): 2 gives raw 13106 (about 0.2)
// and 7 raw 45871 (about 0.7). The output has "low", a left shoulder
// (0, 10, 20) standing for 5, and "high", a right shoulder (10, 20, 30)
// standing for 25.
class FuzzyModuleTest : public ::testing::Test {
protected:
    FuzzyModuleTest()
        : a(module.CreateFLV("a")->AddTriangleSet("a1", DFloat(0), DFloat(10), DFloat(20))),
          b(module.CreateFLV("b")->AddTriangleSet("b1", DFloat(0), DFloat(10), DFloat(20)))
    {
        auto out = module.CreateFLV("out");
        low = std::make_shared<FzSet>(out->AddLeftShoulderSet("low", DFloat(0), DFloat(10), DFloat(20)));
        high = std::make_shared<FzSet>(out->AddRightShoulderSet("high", DFloat(10), DFloat(20), DFloat(30)));
        module.Fuzzify("a", DFloat(2));
        module.Fuzzify("b", DFloat(7));
    }

    FuzzyModule::FuzzyModule module;
    FzSet a;
    FzSet b;
    std::shared_ptr<FzSet> low;
    std::shared_ptr<FzSet> high;
};

TEST_F(FuzzyModuleTest, RulesRaiseTheirConsequentsAfterClearingThem)
{
    ASSERT_EQ(a.GetDOM(), Raw(13106));
    ASSERT_EQ(b.GetDOM(), Raw(45871));
    module.AddRule(std::make_shared<FzAND>(FzAND({a, b})), low);
    module.AddRule(std::make_shared<FzSet>(a), high);
    high->set->SetDOM(DFloat::One); // a stale degree, cleared first

    // (5 x 13106 + 25 x 13106) / (2 x 13106) = 15.
    EXPECT_EQ(module.DeFuzzify("out", Method::MaxAv), DFloat(15));
    EXPECT_EQ(low->GetDOM(), Raw(13106));
    EXPECT_EQ(high->GetDOM(), Raw(13106));

    // A later rule raises "low" higher; a lower one would not lower it.
    module.AddRule(std::make_shared<FzSet>(b), low);
    module.AddRule(std::make_shared<FzSet>(a), low);
    EXPECT_EQ(module.DeFuzzify("out", Method::MaxAv).GetRaw(), 618951);
    EXPECT_EQ(low->GetDOM(), Raw(45871));

    EXPECT_EQ(module.DeFuzzify("out", Method::Centroid), module.variables[2].second->DeFuzzifyCentroid(15));
    EXPECT_EQ(module.DeFuzzify("out", static_cast<Method>(7)), DFloat::Zero);
    EXPECT_THROW(module.DeFuzzify("none", Method::MaxAv), std::out_of_range);
    EXPECT_THROW(module.Fuzzify("none", DFloat(1)), std::out_of_range);
}

TEST_F(FuzzyModuleTest, TermsCombineDegrees)
{
    EXPECT_EQ(FzAND({a, b}).GetDOM(), Raw(13106));
    EXPECT_EQ(FzOR({a, b}).GetDOM(), Raw(45871));
    EXPECT_EQ(FzAND().GetDOM(), DFloat::MaxValue);
    EXPECT_EQ(FzOR().GetDOM(), DFloat::MinValue);
    // 45871 x 45871 >> 16.
    EXPECT_EQ(FuzzyModule::FzVery(b).GetDOM(), Raw(32106));
    // The bit trick on raw 45871: y = 0x5F3759DF - 22935, then y x (1.5 - (22935 x y) x y),
    // each product wrapping in 64 bits.
    EXPECT_EQ(FuzzyModule::FzFairly(b).GetDOM().GetRaw(), -8316217957527LL);

    // A copy holds clones of its terms, which still share the sets.
    const FzAND both({a, b});
    const FzAND copy(both);
    const auto clone = copy.Clone();
    b.set->SetDOM(Raw(1));
    EXPECT_EQ(clone->GetDOM(), Raw(1));

    // Clearing and raising an AND reach every set; an OR leaves them alone.
    FzOR either({a, b});
    either.ClearDOM();
    either.ORwithDOM(DFloat::One);
    EXPECT_EQ(a.GetDOM(), Raw(13106));
    FzAND all({a, b});
    all.ClearDOM();
    EXPECT_EQ(a.GetDOM(), DFloat::Zero);
    EXPECT_EQ(b.GetDOM(), DFloat::Zero);
    all.ORwithDOM(Raw(500));
    EXPECT_EQ(a.GetDOM(), Raw(500));
    EXPECT_EQ(b.GetDOM(), Raw(500));
}

TEST_F(FuzzyModuleTest, TextFormsListVariablesAndSetsInOrder)
{
    auto fresh = module.CreateFLV("a"); // replaced in place, still first
    fresh->AddTriangleSet("x", DFloat(0), DFloat(1), DFloat(2)).set->SetDOM(DFloat::Half);
    EXPECT_EQ(fresh->ToString(), "\nx is 0.5\nMin Range: 0\nMax Range: 2");
    EXPECT_EQ(module.ToString(), "\n--------------------------- a\nx is 0.5\nMin Range: 0\nMax Range: 2"
                                 "\n--------------------------- b\nb1 is 0.6999359\nMin Range: 0\nMax Range: 20"
                                 "\n--------------------------- out\nlow is 0\nhigh is 0\nMin Range: 0\nMax Range: 30");
}

} // namespace
