/*
 * Checks the generator against known MT19937 outputs, then the bounded draws built on them.
 * Fractions come in steps of 1/65536 and are scaled to the requested range, so exact results can
 * be stated for a seed. generateCount() counts raw 32-bit outputs, which shows what each kind of
 * draw costs the stream.
 */
#include "random/MersenneTwister.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>

using Qorna::MersenneTwister;

namespace {

// Published MT19937 reference outputs.
TEST(MersenneTwisterTest, MatchesReferenceOutputsForSeed5489)
{
    MersenneTwister mt(5489);
    const std::array<std::uint32_t, 10> expected{3499211612u, 581869302u,  3890346734u, 3586334585u, 545404204u,
                                                 4161255391u, 3922919429u, 949333985u,  2715962298u, 1323567403u};
    for (std::uint32_t value : expected)
        EXPECT_EQ(mt.NextUInt32(), value);
    // Ten outputs are already taken, so 9989 more leave the generator just before the 10000th.
    for (int i = 10; i < 9999; ++i)
        mt.NextUInt32();
    EXPECT_EQ(mt.NextUInt32(), 4123659995u); // the 10000th output
    EXPECT_EQ(mt.generateCount(), 10000u);
}

TEST(MersenneTwisterTest, SeedOneGivesTheKnownFirstOutputsAndFractions)
{
    MersenneTwister mt(1);
    EXPECT_EQ(mt.NextUInt32(), 1791095845u);
    EXPECT_EQ(mt.NextUInt32(), 4282876139u);
    EXPECT_EQ(mt.NextUInt32(), 3093770124u);

    // Each line builds a new generator, so all three use the first output, 1791095845. Divided by
    // 65536 it is 27329.95, cut to 27329. Scaling that fraction by 10001 gives 4170.49 and by 100
    // gives 41.70, both truncated.
    EXPECT_EQ(MersenneTwister(1).NextDouble(), 27329.0 / 65536.0);
    EXPECT_EQ(MersenneTwister(1).Next(0, 10001), 4170);
    EXPECT_EQ(MersenneTwister(1).Next(0, 100), 41);
}

TEST(MersenneTwisterTest, ArraySeedingMatchesTheReferenceKey)
{
    // The reference program's key {0x123, 0x234, 0x345, 0x456}.
    const std::array<std::uint32_t, 4> key{0x123, 0x234, 0x345, 0x456};
    MersenneTwister mt(1);
    // Seeding by key replaces the state that the constructor set up from seed 1.
    mt.init(key);
    EXPECT_EQ(mt.NextUInt32(), 1067595299u);
    EXPECT_EQ(mt.NextUInt32(), 955945823u);
    EXPECT_EQ(mt.NextUInt32(), 477289528u);
}

// Every bounded draw consumes exactly one output, except those whose result
// is fixed beforehand.
TEST(MersenneTwisterTest, DrawCountsOfEveryBoundedDraw)
{
    struct Case {
        const char* name;
        std::function<void(MersenneTwister&)> draw;
        std::uint32_t outputs;
    };
    // NextBytes takes one whole output per byte, hence 5 for this buffer.
    std::array<std::uint8_t, 5> bytes{};
    const Case cases[] = {
        {"Next()", [](MersenneTwister& m) { m.Next(); }, 1},
        {"Next(0)", [](MersenneTwister& m) { m.Next(0); }, 0},
        {"Next(1)", [](MersenneTwister& m) { m.Next(1); }, 0},
        {"Next(2)", [](MersenneTwister& m) { m.Next(2); }, 1},
        {"Next(7, 7)", [](MersenneTwister& m) { m.Next(7, 7); }, 0},
        {"Next(7, 8)", [](MersenneTwister& m) { m.Next(7, 8); }, 0},
        {"Next(7, 9)", [](MersenneTwister& m) { m.Next(7, 9); }, 1},
        {"Next(-5, 5)", [](MersenneTwister& m) { m.Next(-5, 5); }, 1},
        {"NextDouble()", [](MersenneTwister& m) { m.NextDouble(); }, 1},
        {"NextSingle()", [](MersenneTwister& m) { m.NextSingle(); }, 1},
        {"NextUInt32(10)", [](MersenneTwister& m) { m.NextUInt32(10); }, 1},
        {"NextUInt32(3, 10)", [](MersenneTwister& m) { m.NextUInt32(3, 10); }, 1},
        {"NextBytes(5)", [&bytes](MersenneTwister& m) { m.NextBytes(bytes); }, 5},
    };
    for (const Case& c : cases) {
        // A new generator for each case makes the final count the cost of that single draw.
        MersenneTwister mt(42);
        c.draw(mt);
        EXPECT_EQ(mt.generateCount(), c.outputs) << c.name;
    }
}

TEST(MersenneTwisterTest, BoundedDrawsStayInRange)
{
    MersenneTwister mt(7);
    for (int i = 0; i < 2000; ++i) {
        int v = mt.Next(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
        double d = mt.NextDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
}

TEST(MersenneTwisterTest, BadBoundsThrow)
{
    MersenneTwister mt(1);
    EXPECT_THROW(mt.Next(-1), std::out_of_range);
    EXPECT_THROW(mt.Next(5, 4), std::out_of_range);
    // The unsigned form rejects an empty range, whereas Next(7, 7) accepts one and returns without
    // drawing.
    EXPECT_THROW(mt.NextUInt32(4u, 4u), std::out_of_range);
    // The bounds are checked before anything is drawn, so a rejected call leaves the stream where
    // it was.
    EXPECT_EQ(mt.generateCount(), 0u);
}

// Seed 10694: output number 746 (index 745) is 4294967238, one of the 128
// largest outputs, whose halved value rounds to 2^31 in single precision.
// Such an output saturates to the largest fraction below one.
TEST(MersenneTwisterTest, LargestOutputsSaturateBelowOne)
{
    // Returns a generator whose next output is number 746, the large one.
    auto atLargeOutput = [] {
        MersenneTwister mt(10694);
        for (int i = 0; i < 745; ++i)
            mt.NextUInt32();
        return mt;
    };
    {
        MersenneTwister mt = atLargeOutput();
        // The copy has its own state, so peeking at the output doesn't advance mt. The limit
        // 4294967168 is 2^32 - 128.
        MersenneTwister peek = mt;
        ASSERT_GE(peek.NextUInt32(), 4294967168u);
        EXPECT_EQ(mt.NextDouble(), 65535.0 / 65536.0);
        EXPECT_EQ(mt.generateCount(), 746u);
    }
    {
        MersenneTwister mt = atLargeOutput();
        // 100 * 65535 / 65536 is 99.998, truncated to 99. A fraction of exactly 1 would return
        // 100, the excluded bound.
        EXPECT_EQ(mt.Next(100), 99);
    }
    {
        MersenneTwister mt = atLargeOutput();
        // Here 10001 * 65535 / 65536 is 10000.85, so the highest allowed value comes out.
        EXPECT_EQ(mt.Next(0, 10001), 10000);
    }
    {
        // Saturation must change only the returned fraction. After the large draw, the generator
        // has to agree with one that took 746 raw outputs.
        MersenneTwister mt = atLargeOutput();
        mt.NextDouble();
        MersenneTwister reference(10694);
        for (int i = 0; i < 746; ++i)
            reference.NextUInt32();
        EXPECT_EQ(mt.NextUInt32(), reference.NextUInt32()); // the stream goes on unchanged
    }
}

} // namespace
