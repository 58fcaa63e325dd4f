// The power grid: its start delay and cycle with their strict comparisons,
// the parked body while off, and the daze of a character that touches it.
#include "PlacedSceneSupport.h"

#include "battle/buffs/BuffTypes.h"
#include "battle/elements/PowerGrid.h"

namespace placedtest {
namespace {

using PowerGridTest = PlacedSceneTest;

// delay 2 s, cycle 5 s, steps of raw 6553 (0.1 s truncated).
TEST_F(PowerGridTest, DelayThenCycleWithStrictComparisons)
{
    Enter();
    auto* grid = Elem<PowerGrid>(8);
    const DVector2 home = BodyOf(grid)->Position();
    ASSERT_TRUE(grid->isEnable());
    struct Row {
        int steps;          // steps run so far
        std::int64_t delay; // raw delay left
        std::int64_t cycle; // raw phase time
        bool on;
    };
    const Row rows[] = {
        {20, 12, 0, true},             // 20 x 6553 = 131060: raw 12 of 131072 left
        {21, 12 - 6553, 0, true},      // the 21st uses it up (below 0, not counted on)
        {22, 12 - 6553, 6553, true},   // the cycle runs from the 22nd
        {71, 12 - 6553, 327650, true}, // 50 x 6553 is not beyond 327680
        {72, 12 - 6553, 6523, false},  // 51 x 6553 = 334203 is: off, 334203 - 327680
        {122, 12 - 6553, 334173 - 327680, true},
    };
    int done = 0;
    for (const Row& row : rows) {
        Steps(row.steps - done, kTenth);
        done = row.steps;
        SCOPED_TRACE(row.steps);
        EXPECT_EQ(grid->m_delay.GetRaw(), row.delay);
        EXPECT_EQ(grid->m_curCycTime.GetRaw(), row.cycle);
        EXPECT_EQ(grid->isEnable(), row.on);
        EXPECT_EQ(BodyOf(grid)->Position(), row.on ? home : DVector2(PowerGrid::ParkedAt, PowerGrid::ParkedAt));
    }
}

TEST_F(PowerGridTest, AnOffGridIsOutOfReach)
{
    Enter();
    auto* grid = Elem<PowerGrid>(8);
    const DVector2 home = BodyOf(grid)->Position();
    grid->SetIsEnable(false);
    Player* player = MakePlayer(31, home);
    BodyOf(player)->SetLinearVelocity(DVector2(3, 0));
    Steps(3);
    EXPECT_EQ(BodyOf(player)->ContactList, nullptr);
    EXPECT_EQ(BodyOf(player)->LinearVelocity(), DVector2(3, 0));
    EXPECT_EQ(player->buffManager.collection().Count(), 0);
}

TEST_F(PowerGridTest, ATouchStopsAndDazesOnceWhileTheMarkLasts)
{
    Enter();
    auto* grid = Elem<PowerGrid>(8);
    Player* player = MakePlayer(31, BodyOf(grid)->Position());
    player->comRef.movement->SetVelocity(DVector2(5, 5));
    Step();
    EXPECT_EQ(player->comRef.movement->velocity(), DVector2::Zero());
    // Dizzy, the acceleration scale, then the mark.
    EXPECT_EQ(BuffIds(player, {BuffTypes::Dizzy, BuffTypes::AcceleratedSpeedScale, BuffTypes::ElemSign}),
              (std::vector<int>{BuffTypes::Dizzy, BuffTypes::AcceleratedSpeedScale, BuffTypes::ElemSign}));
    EXPECT_TRUE(player->buffManager.Contains(BuffTypes::ElemSign, SubBuffTypes::Elem_PowerGrid));
    // A second touch while marked gives nothing: out and in again.
    const int count = player->buffManager.collection().Count();
    BodyOf(player)->SetPosition(DVector2(-50000, 0));
    Step();
    BodyOf(player)->SetPosition(BodyOf(grid)->Position());
    Step();
    EXPECT_EQ(player->buffManager.collection().Count(), count);
}

} // namespace
} // namespace placedtest
