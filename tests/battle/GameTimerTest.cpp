/*
 * Steps the shared GameTimer and checks its raw fixed-point time, its frame count, and how a
 * pending world restore freezes both.
 */
#include "battle/GameTimer.h"

#include <gtest/gtest.h>

namespace {

class GameTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The timer outlives each test, and Initialize leaves the restore flag alone, so the flag
        // is cleared separately.
        timer.SetRestoreWorldState(false);
        timer.Initialize();
    }
    void TearDown() override { SetUp(); }
    GameTimer& timer = GameTimer::Instance();
};

TEST_F(GameTimerTest, StepsAddTheFixedStep)
{
    const DFloat step = DFloat(0.05f); // raw 3276
    for (int i = 0; i < 3; ++i)
        timer.UpdateTime(step);
    // 0.05 is cut to raw 3276 before adding, so three steps give 9828, slightly less than a
    // directly converted 0.15.
    EXPECT_EQ(timer.gameTime.GetRaw(), 3 * 3276);
    EXPECT_EQ(timer.deltaTime.GetRaw(), 3276);
    EXPECT_EQ(timer.frameCount, 3);
    EXPECT_EQ(timer.ToString(), " frameCount 3 ");
}

TEST_F(GameTimerTest, PendingRestoreHoldsTheClock)
{
    timer.UpdateTime(DFloat(0.05f));
    timer.SetRestoreWorldState(true);
    timer.UpdateTime(DFloat(1));
    EXPECT_EQ(timer.gameTime.GetRaw(), 3276);
    EXPECT_EQ(timer.deltaTime.GetRaw(), 3276);
    EXPECT_EQ(timer.frameCount, 1);

    // Neither a restore nor a reset clears the flag.
    timer.Restore(GameTimerMemento{DFloat::FromRaw(98304), DFloat::FromRaw(3276), 30});
    // Restore writes its values even while the flag holds back UpdateTime.
    EXPECT_EQ(timer.gameTime.GetRaw(), 98304);
    EXPECT_EQ(timer.frameCount, 30);
    EXPECT_TRUE(timer.restoreWorld);
    timer.Initialize();
    EXPECT_TRUE(timer.restoreWorld);
    EXPECT_EQ(timer.gameTime, DFloat::Zero);

    timer.SetRestoreWorldState(false);
    timer.UpdateTime(DFloat(0.05f));
    GameTimerMemento record = timer.Record();
    EXPECT_EQ(record.gameTime.GetRaw(), 3276);
    EXPECT_EQ(record.frameCount, 1);
}

} // namespace
