/*
 * Checks the seeded random generator: repeatable sequences, the bounds of its integer and float
 * ranges, and a rough evenness of the integers. The generator's state is shared by all callers, so
 * tests that depend on a sequence call InitState first.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace {

using Engine::Random;

std::vector<int> Draws(int seed, int count)
{
    Random::InitState(seed);
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(Random::Range(0, 1000000));
    return out;
}

TEST(RandomTest, SameSeedSameSequence)
{
    EXPECT_EQ(Draws(42, 50), Draws(42, 50));
    EXPECT_NE(Draws(42, 50), Draws(43, 50));
}

TEST(RandomTest, IntegerRangeExcludesTheUpperBoundAndCoversTheRest)
{
    Random::InitState(7);
    std::array<int, 10> counts{};
    for (int i = 0; i < 10000; ++i) {
        int v = Random::Range(-3, 7);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 7);
        // The range has ten values, so v + 3 runs from 0 to 9. The ASSERTs above end the test
        // before a stray value could index outside the array.
        ++counts[v + 3];
    }
    for (int c : counts) {
        EXPECT_GT(c, 850); // about 1000 each
        EXPECT_LT(c, 1150);
    }
}

TEST(RandomTest, EmptyIntegerRangeGivesTheLowerBound)
{
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(1, 2), 1);
}

TEST(RandomTest, WidestIntegerRangeDoesNotOverflow)
{
    Random::InitState(1);
    // The distance from lo to hi is 2^32 - 1, which an int can't hold.
    const int lo = std::numeric_limits<int>::min();
    const int hi = std::numeric_limits<int>::max();
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 200; ++i) {
        int v = Random::Range(lo, hi);
        EXPECT_LT(v, hi);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, FloatRangeStaysWithinBothBounds)
{
    Random::InitState(3);
    float lowest = 2.0f, highest = -2.0f;
    for (int i = 0; i < 10000; ++i) {
        float v = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // A draw falls this near one end about once in 200, so 10000 draws give some 50 hits.
    EXPECT_LT(lowest, -0.99f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

} // namespace
