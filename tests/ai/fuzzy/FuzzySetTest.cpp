/*
 * Checks the fuzzy set shapes in fixed point: membership, representative value, degree, range and
 * defuzzification. Sets are made through a FuzzyVariable, whose Add methods return a term that
 * shares the set, so a change made by the variable can be read through the term. Most results are
 * compared as raw numbers, where 65536 stands for 1, because rounding in the slopes is part of the
 * expected result.
 */
#include "ai/fuzzy/FuzzySetLeftShoulder.h"
#include "ai/fuzzy/FuzzySetRectangle.h"
#include "ai/fuzzy/FuzzySetRightShoulder.h"
#include "ai/fuzzy/FuzzySetTriangle.h"
#include "ai/fuzzy/FuzzyVariable.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using FuzzyModule::FuzzyVariable;
using FuzzyModule::FzSet;

using AddSet = FzSet (FuzzyVariable::*)(const std::string&, DFloat, DFloat, DFloat);

// Pairs a name for failure messages with the member function that adds the shape, so one table can
// drive the four shapes.
struct Shape {
    const char* name;
    AddSet add;
};

const Shape kLeft{"left shoulder", &FuzzyVariable::AddLeftShoulderSet};
const Shape kRight{"right shoulder", &FuzzyVariable::AddRightShoulderSet};
const Shape kTriangle{"triangle", &FuzzyVariable::AddTriangleSet};
const Shape kRectangle{"rectangle", &FuzzyVariable::AddRectangleSet};

// Builds a number from its raw form, for values that lie one step beside a bound or carry a
// rounding loss.
DFloat Raw(std::int64_t raw) { return DFloat::FromRaw(raw); }

struct MembershipCase {
    Shape shape;
    int minBound;
    int peak;
    int maxBound;
    DFloat val;
    std::int64_t expectedRaw;
};

// 1/10 is raw 6553 and 1/-10 raw -6553 before they multiply, so the slopes
// fall a little short: 0.5 is 32765 on the way up and 32771 on the way down.
TEST(FuzzySetTest, MembershipOfEveryShape)
{
    // A rising side multiplies: raw 32768 x 6553 >> 16 = 3276. A falling side subtracts from one:
    // at 15 it is 65536 - 5 x 6553 = 32771. At 20 that line would still leave 6, so the expected 0
    // shows that the upper bound lies outside a triangle and a left shoulder. The right shoulder
    // and the rectangle include it and drop to 0 one raw step later. For a left shoulder whose
    // peak is its upper bound, the full degree wins.
    const MembershipCase cases[] = {
        {kTriangle, 0, 10, 20, DFloat(-1), 0},       {kTriangle, 0, 10, 20, DFloat(0), 0},
        {kTriangle, 0, 10, 20, Raw(32768), 3276},    {kTriangle, 0, 10, 20, DFloat(5), 32765},
        {kTriangle, 0, 10, 20, DFloat(10), 65530},   {kTriangle, 0, 10, 20, DFloat(15), 32771},
        {kTriangle, 0, 10, 20, DFloat(20), 0},       {kTriangle, 0, 10, 20, DFloat(25), 0},
        {kTriangle, 10, 10, 20, DFloat(10), 65536}, // no left slope: full at the peak
        {kLeft, 0, 10, 20, DFloat(-1), 0},           {kLeft, 0, 10, 20, DFloat(0), 65536},
        {kLeft, 0, 10, 20, DFloat(10), 65536},       {kLeft, 0, 10, 20, DFloat(15), 32771},
        {kLeft, 0, 10, 20, DFloat(20), 0},           {kLeft, 0, 10, 10, DFloat(10), 65536},
        {kRight, 0, 10, 20, DFloat(0), 0},           {kRight, 0, 10, 20, DFloat(5), 32765},
        {kRight, 0, 10, 20, DFloat(10), 65530},      {kRight, 0, 10, 20, DFloat(20), 65536},
        {kRight, 0, 10, 20, Raw(20 * 65536 + 1), 0}, {kRight, 10, 10, 20, DFloat(10), 65536},
        {kRectangle, 0, 10, 20, Raw(-1), 0},         {kRectangle, 0, 10, 20, DFloat(0), 65536},
        {kRectangle, 0, 10, 20, DFloat(20), 65536},  {kRectangle, 0, 10, 20, Raw(20 * 65536 + 1), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shape.name) + " (" + std::to_string(c.minBound) + ", " + std::to_string(c.peak) +
                     ", " + std::to_string(c.maxBound) + ") at raw " + std::to_string(c.val.GetRaw()));
        FuzzyVariable variable;
        // The parentheses are needed because a call binds tighter than the member pointer
        // operator.
        const FzSet term = (variable.*c.shape.add)("s", DFloat(c.minBound), DFloat(c.peak), DFloat(c.maxBound));
        EXPECT_EQ(term.set->CalculateDOM(c.val).GetRaw(), c.expectedRaw);
        EXPECT_EQ(term.GetDOM(), DFloat::Zero); // asking leaves the degree alone
        // Fuzzify stores the degree that CalculateDOM only returned, and the term sees it through
        // the shared set.
        variable.Fuzzify(c.val);
        EXPECT_EQ(term.GetDOM().GetRaw(), c.expectedRaw);
    }
}

TEST(FuzzySetTest, RepresentativeValues)
{
    // A shoulder is represented by the middle of its flat part: (0 + 10) / 2 = 5 on the left, (10
    // + 20) / 2 = 15 on the right. The triangle and the rectangle give their peak, here chosen
    // away from the middle of the bounds, 15, so the two cannot be confused.
    FuzzyVariable variable;
    EXPECT_EQ(variable.AddLeftShoulderSet("l", DFloat(0), DFloat(10), DFloat(20)).set->GetRepresentativeVal(),
              DFloat(5));
    EXPECT_EQ(variable.AddRightShoulderSet("r", DFloat(0), DFloat(10), DFloat(20)).set->GetRepresentativeVal(),
              DFloat(15));
    EXPECT_EQ(variable.AddTriangleSet("t", DFloat(0), DFloat(10), DFloat(30)).set->GetRepresentativeVal(), DFloat(10));
    EXPECT_EQ(variable.AddRectangleSet("q", DFloat(0), DFloat(7), DFloat(30)).set->GetRepresentativeVal(), DFloat(7));
    // ((3 - 3) + 3) / 2 and ((3 + 1) + 3) / 2.
    EXPECT_EQ(variable.AddLeftShoulderSet("l3", DFloat(0), DFloat(3), DFloat(4)).set->GetRepresentativeVal(),
              DFloat(1.5));
    EXPECT_EQ(variable.AddRightShoulderSet("r3", DFloat(0), DFloat(3), DFloat(4)).set->GetRepresentativeVal(),
              DFloat(3.5));
}

TEST(FuzzySetTest, DegreeOnlyRisesThroughOr)
{
    FuzzyVariable variable;
    const FzSet term = variable.AddTriangleSet("t", DFloat(0), DFloat(10), DFloat(20));
    // ORwithDOM keeps the larger degree, so 50 after 100 changes nothing until the degree is
    // cleared.
    term.set->ORwithDOM(Raw(100));
    term.set->ORwithDOM(Raw(50));
    EXPECT_EQ(term.GetDOM(), Raw(100));
    term.set->ClearDOM();
    EXPECT_EQ(term.GetDOM(), DFloat::Zero);
}

TEST(FuzzySetTest, RangeAlwaysIncludesZeroAndNamesReplaceInPlace)
{
    FuzzyVariable variable;
    // The bounds so far are all positive, yet the minimum stays 0 because the range starts from
    // zero and only widens.
    variable.AddTriangleSet("a", DFloat(10), DFloat(15), DFloat(20));
    variable.AddLeftShoulderSet("b", DFloat(12), DFloat(14), DFloat(18));
    EXPECT_EQ(variable.minRange, DFloat::Zero);
    EXPECT_EQ(variable.maxRange, DFloat(20));
    variable.AddRectangleSet("c", DFloat(-5), DFloat(0), DFloat(5));
    EXPECT_EQ(variable.minRange, DFloat(-5));
    EXPECT_EQ(variable.maxRange, DFloat(20));

    // "x" is the fourth set. Adding "a" again must keep the count at four and the new set at index
    // 0, as the order of the sets shows in text forms and results.
    const FzSet old = variable.AddTriangleSet("x", DFloat(0), DFloat(1), DFloat(2));
    const FzSet replacement = variable.AddRectangleSet("a", DFloat(0), DFloat(1), DFloat(2));
    ASSERT_EQ(variable.memberSets.size(), 4u);
    EXPECT_EQ(variable.memberSets[0].first, "a");
    EXPECT_EQ(variable.memberSets[0].second, replacement.set);
    EXPECT_EQ(variable.memberSets[3].second, old.set);
}

TEST(FuzzySetTest, Defuzzification)
{
    FuzzyVariable variable;
    const FzSet low = variable.AddLeftShoulderSet("low", DFloat(0), DFloat(10), DFloat(20));     // represents 5
    const FzSet mid = variable.AddTriangleSet("mid", DFloat(10), DFloat(20), DFloat(30));        // represents 20
    const FzSet high = variable.AddRightShoulderSet("high", DFloat(20), DFloat(30), DFloat(40)); // represents 35
    // With no degree raised the sum of weights is zero, and both methods give zero instead of
    // dividing by it.
    EXPECT_EQ(variable.DeFuzzifyMaxAv(), DFloat::Zero);
    EXPECT_EQ(variable.DeFuzzifyCentroid(15), DFloat::Zero);

    // (5 x 0.5 + 20 x raw 19660) / (0.5 + raw 19660) = raw (557040 << 16) / 52428.
    low.set->SetDOM(DFloat::Half);
    // 0.3 is cut to raw 19660, which the expected value below depends on. The set "high" has
    // degree zero and adds nothing to either sum.
    mid.set->SetDOM(DFloat(0.3));
    high.set->SetDOM(DFloat::Zero);
    EXPECT_EQ(variable.DeFuzzifyMaxAv().GetRaw(), 696310);

    // One triangle (0, 10, 20) clipped at 0.5, sampled at 5, 10, 15 and 20 but
    // not at 0: degrees 32765, 32768, 32768, 0; moments 163825 + 327680 + 491520.
    FuzzyVariable single;
    const FzSet t = single.AddTriangleSet("t", DFloat(0), DFloat(10), DFloat(20));
    t.set->SetDOM(DFloat::Half);
    // The result is just above 10, as the sample at 5 falls 3 raw units short of the clip. The LL
    // suffix matters: the shifted moment does not fit in 32 bits.
    EXPECT_EQ(single.DeFuzzifyCentroid(4).GetRaw(), (983025LL << 16) / 98301);
    // A sample count of zero or less gives zero, so no step width is computed from it.
    EXPECT_EQ(single.DeFuzzifyCentroid(0), DFloat::Zero);
    EXPECT_EQ(single.DeFuzzifyCentroid(-3), DFloat::Zero);
}

} // namespace
