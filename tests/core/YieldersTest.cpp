/*
 * Checks that Yielders hands out one shared wait object per duration while its caching is enabled,
 * and a new one for each request while it is not. The last test lets a routine await the cached
 * wait again and again on a test clock.
 */
#include "core/Yielders.h"

#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

namespace {

class YieldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The switch and both caches are static, so each test has to start from enabled and empty
        // ones.
        Yielders::Enabled = true;
        Yielders::ClearWaitForSeconds();
        Yielders::ClearWaitForRtSeconds();
    }
    void TearDown() override { Yielders::Enabled = true; }
};

TEST_F(YieldersTest, SameDurationGivesTheSameWaitOnlyWhileEnabled)
{
    auto scaled = Yielders::GetWaitForSeconds(0.5f);
    EXPECT_EQ(Yielders::GetWaitForSeconds(0.5f), scaled);
    EXPECT_NE(Yielders::GetWaitForSeconds(0.25f), scaled);
    EXPECT_EQ(scaled->seconds, 0.5f);
    // Negative and positive zero compare equal, so they share one wait although their bits differ.
    EXPECT_EQ(Yielders::GetWaitForSeconds(-0.0f), Yielders::GetWaitForSeconds(0.0f));
    auto real = Yielders::GetWaitForRtSeconds(0.5f);
    EXPECT_EQ(Yielders::GetWaitForRtSeconds(0.5f), real);
    EXPECT_EQ(Yielders::EndOfFrame(), Yielders::EndOfFrame());
    EXPECT_EQ(Yielders::FixedUpdate(), Yielders::FixedUpdate());

    Yielders::Enabled = false;
    EXPECT_NE(Yielders::GetWaitForSeconds(0.5f), Yielders::GetWaitForSeconds(0.5f));
    EXPECT_NE(Yielders::GetWaitForSeconds(0.5f), scaled);
    EXPECT_NE(Yielders::GetWaitForRtSeconds(0.5f), real);
    EXPECT_NE(Yielders::EndOfFrame(), Yielders::EndOfFrame());
    EXPECT_EQ(Yielders::GetWaitForSeconds(0.5f)->seconds, 0.5f);
}

TEST_F(YieldersTest, ClearingACacheMakesNewWaits)
{
    auto scaled = Yielders::GetWaitForSeconds(1.0f);
    auto real = Yielders::GetWaitForRtSeconds(1.0f);
    Yielders::ClearWaitForSeconds();
    EXPECT_NE(Yielders::GetWaitForSeconds(1.0f), scaled);
    // The two caches are separate: clearing the scaled waits leaves the real-time one in place.
    EXPECT_EQ(Yielders::GetWaitForRtSeconds(1.0f), real);
    Yielders::ClearWaitForRtSeconds();
    EXPECT_NE(Yielders::GetWaitForRtSeconds(1.0f), real);
}

class Waiter : public Engine::Behaviour {
public:
    int resumed = 0;
    Engine::Routine Run()
    {
        for (;;) {
            // Each round asks for the same duration, so with caching on it awaits the same object,
            // which must work again after it has finished once.
            co_await *Yielders::GetWaitForSeconds(0.5f);
            ++resumed;
        }
    }
};

TEST_F(YieldersTest, CachedWaitServesARoutineRepeatedly)
{
    Engine::TestClock clock;
    Engine::FrameLoop::Reset(&clock);
    auto* waiter = Engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Run());
    // Four waits of 0.5 s fit into 2.1 s, and a fifth would need 2.5 s.
    Engine::FrameLoop::Step(0.1, 21); // 2.1 s of frames
    EXPECT_EQ(waiter->resumed, 4);
    // The clock is a local of this test, so the loop must let go of it before it goes out of
    // scope.
    Engine::FrameLoop::Reset();
}

} // namespace
