/*
 * Tests how the lockstep heart turns rendered time into simulation steps. Each test starts the
 * heart, usually queues server frames, renders frames of chosen length and checks the steps taken,
 * the time left over and the render sync. A step needs both a queued frame and more than one
 * interval of time. Lengths are given as multiples of the heart's own interval, because fixed
 * point makes it slightly shorter than 50 ms.
 */
#include "HeartTestSupport.h"

#include "physics/components/BodyRender.h"
#include "physics/components/KRWorldComponent.h"

#include <cmath>

namespace {

using hearttest::HeartTest;

TEST_F(HeartTest, IntervalsComeFromTheDefaults)
{
    StartHeart();
    // 0.05 * 65536 is 3276.8, cut to 3276, or about 0.049988 s.
    EXPECT_EQ(heart->NormalInterval().GetRaw(), 3276); // 50 ms, truncated to fixed point
    EXPECT_EQ(heart->MinInterval(), (3276.0f / 65536.0f) / 1000.0f);
    EXPECT_NEAR(heart->MinInterval(), 0.000049988, 1e-9);
    EXPECT_TRUE(heart->Running());
}

TEST_F(HeartTest, AStepNeedsStrictlyMoreThanTheInterval)
{
    StartHeart();
    Send(2);
    Frame(static_cast<double>(Normal()));
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(renders.back().stepped);
    Frame(0.0001);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(renders.back().stepped);
}

TEST_F(HeartTest, SeveralStepsInOneRenderedFrame)
{
    StartHeart();
    Send(2);
    const double normal = Normal();
    Frame(2.5 * normal);
    EXPECT_EQ(steps, 2);
    // Two of the 2.5 intervals are used up and the rest is carried over. Both steps share one
    // sync, which reports their combined time.
    EXPECT_NEAR(heart->AccumilatedTime(), 0.5 * normal, 1e-6);
    ASSERT_EQ(renders.size(), 1u);
    EXPECT_TRUE(renders[0].stepped);
    EXPECT_NEAR(renders[0].consumed, 2.0 * normal, 1e-6);
}

TEST_F(HeartTest, IntervalsWithoutAFrameAreLost)
{
    StartHeart();
    const double normal = Normal();
    Frame(3.5 * normal);
    EXPECT_EQ(steps, 0);
    EXPECT_NEAR(heart->AccumilatedTime(), 0.5 * normal, 1e-6);
    EXPECT_FALSE(renders.back().stepped);
    EXPECT_NEAR(renders.back().consumed, 3.0 * normal, 1e-6);
    // Frames arrive: the normal pace, nothing made up.
    Send(3);
    // The carried 0.5 plus 1 gives 1.5 intervals, hence one step although three frames are queued.
    Frame(normal);
    EXPECT_EQ(steps, 1);
    Frame(normal);
    EXPECT_EQ(steps, 2);
}

TEST_F(HeartTest, BattleEndInAStepEndsTheFrame)
{
    StartHeart();
    Send(5);
    // Step 2 stops the heart with 4.5 - 2 = 2.5 intervals unspent.
    stopAtStep = 2;
    const double normal = Normal();
    Frame(4.5 * normal);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(renders.empty()); // no render sync in that frame
    // Stopped: frames and time pass without steps, and the time is not kept.
    Frame(10 * normal);
    EXPECT_EQ(steps, 2);
    EXPECT_NEAR(heart->AccumilatedTime(), 2.5 * normal, 1e-5);
    heart->Run();
    // The kept 2.5 intervals pay for steps 3 and 4 as soon as the heart runs again.
    Frame(0.000001);
    EXPECT_EQ(steps, 4);
}

TEST_F(HeartTest, BattleEndInTheLastStepOfAFrameSkipsItsSync)
{
    StartHeart();
    Send(5);
    stopAtStep = 2;
    Frame(2.5 * Normal()); // the frame's second and last step ends the battle
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(renders.empty());
}

TEST_F(HeartTest, TheSyncReachesTheSceneWorld)
{
    // Puts the default hook back in place of the fixture's recorder, so the sync acts on
    // BodyRender.
    LockstepHeart::RenderUpdate = defaultRenderUpdate;
    Engine::GameObject* scene = Engine::GameObject::Create("World");
    scene->AddComponent<KRWorldComponent>();
    BodyRender::StepTime = 0.02f;
    BodyRender::Accumulator = 0.0f;
    BodyRender::WaitForLogic = false;
    StartHeart();
    Send(2);
    const float normal = Normal();
    Frame(2.5 * static_cast<double>(normal));
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(BodyRender::LogicChanged);
    EXPECT_NEAR(BodyRender::StepTime, 2.0f * normal, 1e-6f); // the rendered time of the two steps
    // 0.5 + 0.25 intervals are too few for a step, so the flag must drop again.
    Frame(0.25 * static_cast<double>(normal));
    EXPECT_FALSE(BodyRender::LogicChanged);
    Engine::Destroy(scene);
}

// A step interval that is not positive could never be consumed.
class UnusableIntervalTest : public HeartTest, public ::testing::WithParamInterface<int> {
protected:
    int FramesInterval() const override { return GetParam(); }
};

TEST_P(UnusableIntervalTest, TheHeartStaysStopped)
{
    StartHeart();
    Send(3);
    EXPECT_FALSE(heart->Running());
    Frame(0.1);
    // An explicit Run must not start it either.
    heart->Run();
    EXPECT_FALSE(heart->Running());
    Frame(0.1);
    EXPECT_EQ(steps, 0);
}

INSTANTIATE_TEST_SUITE_P(FramesInterval, UnusableIntervalTest, ::testing::Values(0, -50));

class CatchUpHeartTest : public HeartTest {
protected:
    int FramesNum() const override { return 4; }
};

TEST_F(CatchUpHeartTest, ABacklogShortensTheIntervalUntilItDrains)
{
    StartHeart();
    Send(20);
    // Too short for a step, but enough for the heart to set its interval from the queue. It also
    // lifts the next half interval just over the strict limit.
    Frame(0.000001);
    const float normal = Normal();
    // The divisor is the fourth root of the excess: 20 - 4 = 16 gives 2, and after one step 19 - 4
    // = 15 gives about 1.97.
    EXPECT_EQ(heart->RealInterval(), normal / 2.0f); // 16 beyond "FramesNum"
    Frame(static_cast<double>(normal) / 2.0);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(heart->RealInterval(), normal / static_cast<float>(std::pow(15.0, 0.25)));
    // Twenty frames take less time than twenty normal intervals.
    Frame(static_cast<double>(normal) * 14.0);
    // The 15 steps with an excess of 15 down to 1 take about 9.6 normal intervals and the last
    // four take 4, so 13.6 fit into the 14 rendered.
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(heart->RealInterval(), normal);
}

} // namespace
