// The weighted timing groups: one battle random draw over the total weight
// picks a line; no draw for totals of 0 and 1 nor for an unknown group.
#include "data/config/AIModelGroupInfo.h"
#include "data/config/CSV_c_ai_template.h"
#include "random/BattleRandom.h"

#include <gtest/gtest.h>

#include <set>

namespace {

AIGroupInfo ThreeToOne()
{
    AIGroupInfo group;
    group.Add(3, 0.5f, 1.0f, 10);
    group.Add(1, 0.25f, 2.0f, 90);
    return group;
}

TEST(AIGroupInfoTest, WeightsThreeAndOneGiveTheFirstLineForDrawsZeroToTwo)
{
    const AIGroupInfo group = ThreeToOne();
    EXPECT_EQ(group.totalWeight, 4);
    std::set<int> seen;
    for (int seed = 1; seed < 200 && seen.size() < 4; ++seed) {
        BattleRandom::Instance().Initialize(seed);
        const int draw = BattleRandom::Instance().Range(0, 4);
        BattleRandom::Instance().Initialize(seed);
        const std::uint32_t before = BattleRandom::Instance().callCount();
        const AIActionTime line = group.GetOneActionTime();
        EXPECT_EQ(BattleRandom::Instance().callCount() - before, 1u);
        seen.insert(draw);
        EXPECT_EQ(line.targetPlayerRate, draw < 3 ? 10 : 90) << "draw " << draw;
        EXPECT_EQ(line.minTime, draw < 3 ? DFloat::FromRaw(32768) : DFloat::FromRaw(16384));
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST(AIGroupInfoTest, SmallTotalsAndEmptyGroupsDrawNothing)
{
    struct Row {
        std::vector<int> weights;
        int rate; // the rate of the line taken; -1 the default timing
    };
    const Row rows[] = {{{}, -1}, {{0}, 0}, {{0, 0}, 0}, {{1}, 0}, {{0, 1}, 1}};
    for (const Row& row : rows) {
        AIGroupInfo group;
        for (std::size_t i = 0; i < row.weights.size(); ++i)
            group.Add(row.weights[i], 0.5f, 1.0f, static_cast<int>(i));
        BattleRandom::Instance().Initialize(5);
        const AIActionTime line = group.GetOneActionTime();
        EXPECT_EQ(BattleRandom::Instance().callCount(), 0u);
        if (row.rate < 0) {
            EXPECT_EQ(line.minTime, DFloat::FromRaw(32768));
            EXPECT_EQ(line.maxTime, DFloat(1));
            EXPECT_EQ(line.targetPlayerRate, 0);
        } else {
            EXPECT_EQ(line.targetPlayerRate, row.rate);
        }
    }
}

} // namespace

namespace {

// The model groups pick the same way: weights 3 and 1 over one draw; no
// draw for a total of 1, and an empty group gives the first character skin
// (none in this binary's empty table: 0).
TEST(AIModelGroupInfoTest, PicksByWeightLikeTheTimingGroups)
{
    AIModelGroupInfo group;
    group.Add(3, 11);
    group.Add(1, 12);
    std::set<int> seen;
    for (int seed = 1; seed < 200 && seen.size() < 4; ++seed) {
        BattleRandom::Instance().Initialize(seed);
        const int draw = BattleRandom::Instance().Range(0, 4);
        BattleRandom::Instance().Initialize(seed);
        EXPECT_EQ(group.GetOneModelId(), draw < 3 ? 11 : 12) << "draw " << draw;
        EXPECT_EQ(BattleRandom::Instance().callCount(), 1u);
        seen.insert(draw);
    }
    EXPECT_EQ(seen.size(), 4u);

    AIModelGroupInfo single;
    single.Add(1, 21);
    BattleRandom::Instance().Initialize(5);
    EXPECT_EQ(single.GetOneModelId(), 21);
    EXPECT_EQ(BattleRandom::Instance().callCount(), 0u);
}

} // namespace
