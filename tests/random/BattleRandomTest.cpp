/*
 * Pins the battle generator to exact draws for known seeds, so a change in its arithmetic or in
 * the number of draws it consumes shows up at once. Integer ranges leave out their upper bound,
 * while DFloat ranges may reach theirs. callCount() is checked next to the values because one
 * extra or missing draw shifts every later result.
 */
#include "random/BattleRandom.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(BattleRandomTest, NewGeneratorIsSeededWithOne)
{
    BattleRandom random;
    EXPECT_EQ(random.GetSeed(), 1);
    EXPECT_EQ(random.callCount(), 0u);
    EXPECT_EQ(random.Range(0, 10001), 4170);
    EXPECT_EQ(random.callCount(), 1u);
    EXPECT_EQ(random.ToString(), " seed 1 count 1 ");
}

TEST(BattleRandomTest, InitializeReplacesTheGenerator)
{
    BattleRandom random;
    // Moves the generator on first, so that the reset of both the count and the sequence can be
    // seen.
    random.Range(0, 100);
    random.Initialize(1);
    EXPECT_EQ(random.callCount(), 0u);
    EXPECT_EQ(random.Range(0, 100), 41);

    BattleRandom a;
    BattleRandom b;
    a.Initialize(100);
    b.Initialize(100);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(BattleRandomTest, FixedIntegerDrawsConsumeNothing)
{
    BattleRandom random;
    EXPECT_EQ(random.Range(7, 8), 7);
    EXPECT_EQ(random.Range(7, 7), 7);
    EXPECT_EQ(random.callCount(), 0u);
    EXPECT_THROW(random.Range(8, 7), std::out_of_range);
}

TEST(BattleRandomTest, DFloatRangeScalesOneDrawInFixedPoint)
{
    BattleRandom random; // first draw k = 4170: t.raw = 27328
    DFloat value = random.Range(DFloat(2), DFloat(5));
    // The low end 2 is 131072 in raw units of 1/65536, and the width 3 adds 3 * 27328 = 81984.
    EXPECT_EQ(value.GetRaw(), 213056); // 3.2509765625
    EXPECT_EQ(random.callCount(), 1u);
}

TEST(BattleRandomTest, DFloatRangeEdgeCases)
{
    BattleRandom random;
    // Equal bounds give the bound back without a draw.
    EXPECT_EQ(random.Range(DFloat(3), DFloat(3)), DFloat(3));
    EXPECT_EQ(random.callCount(), 0u);
    EXPECT_THROW(random.Range(DFloat(5), DFloat(2)), std::out_of_range);

    random.Initialize(9);
    for (int i = 0; i < 500; ++i) {
        DFloat v = random.Range(DFloat(-1), DFloat(1));
        EXPECT_GE(v, DFloat(-1));
        EXPECT_LE(v, DFloat(1));
    }
    EXPECT_EQ(random.callCount(), 500u);
}

TEST(BattleRandomTest, InstanceIsProcessWide) { EXPECT_EQ(&BattleRandom::Instance(), &BattleRandom::Instance()); }

} // namespace
