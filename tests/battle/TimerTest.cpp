#include "battle/StateTrace.h"
#include "battle/timers/IntervalTimer.h"
#include "battle/timers/TickTImer.h"
#include "battle/timers/TimerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const DFloat kStep = DFloat::FromRaw(3276); // 0.04998779296875 s

TEST(TimerTest, RunsOutInTheTickThatReachesZero)
{
    int over = 0;
    Timer timer(DFloat(1), [&over] { ++over; });
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(timer.Tick(kStep));
    EXPECT_EQ(timer.remainingTime.GetRaw(), 16);
    EXPECT_EQ(over, 0);
    EXPECT_TRUE(timer.Tick(kStep)); // the 21st
    EXPECT_EQ(over, 1);
    EXPECT_TRUE(timer.isStop);
    EXPECT_EQ(timer.remainingTime, DFloat::Zero);
    EXPECT_FALSE(timer.Tick(kStep)); // stopped: no change, no callback
    EXPECT_EQ(over, 1);

    Timer exact(DFloat::Half, [&over] { ++over; });
    exact.Tick(DFloat::Half); // exactly 0 fires
    EXPECT_EQ(over, 2);
}

TEST(TimerTest, PauseStopResetAddTime)
{
    int over = 0;
    Timer timer(DFloat(2), [&over] { ++over; });
    timer.Pause();
    EXPECT_FALSE(timer.Tick(DFloat(5)));
    EXPECT_EQ(timer.remainingTime, DFloat(2));
    timer.Resume();
    timer.AddTime(DFloat(-3)); // nothing fires until the next tick
    EXPECT_EQ(over, 0);
    EXPECT_TRUE(timer.Tick(DFloat::Zero));
    EXPECT_EQ(over, 1);

    timer.Reset(DFloat(1));
    EXPECT_FALSE(timer.isStop);
    timer.Stop(); // no callback
    timer.Stop();
    EXPECT_EQ(over, 1);
    EXPECT_EQ(timer.remainingTime, DFloat::Zero);

    timer.Pause();
    timer.Reset(DFloat(1)); // a paused timer stays paused
    EXPECT_FALSE(timer.isRunning);
}

TEST(TimerTest, TickTimerReportsLiveTicksButNotTheLast)
{
    std::vector<std::string> calls;
    TickTImer timer(
        DFloat(1), [&calls](DFloat d) { calls.push_back("tick " + std::to_string(d.GetRaw())); },
        [&calls] { calls.push_back("over"); });
    timer.Tick(DFloat::Half);
    timer.Tick(DFloat::Half);
    timer.Tick(DFloat::Half);
    std::vector<std::string> expected = {"tick 32768", "over"};
    EXPECT_EQ(calls, expected);
}

// Interval 1, ticks of 0.5: a pass time of exactly 1 does not fire, 1.5
// fires and leaves 0.5.
TEST(TimerTest, IntervalFiresStrictlyAboveTheInterval)
{
    std::vector<int> fired;
    int tick = 0;
    IntervalTimer timer(
        DFloat(100), DFloat(1), [&] { fired.push_back(tick); }, nullptr);
    for (tick = 1; tick <= 7; ++tick)
        timer.Tick(DFloat::Half);
    EXPECT_EQ(fired, (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(timer.CurPassInterval(), DFloat::Half);

    IntervalTimer big(
        DFloat(100), DFloat(1), [&] { fired.push_back(-1); }, nullptr);
    fired.clear();
    big.Tick(DFloat(3)); // once, however many intervals passed
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(big.CurPassInterval(), DFloat(2));
    big.Tick(DFloat::Zero); // still above: fires again
    EXPECT_EQ(fired.size(), 2u);

    big.Reset(DFloat(5));
    EXPECT_EQ(big.CurPassInterval(), DFloat::Zero);
}

TEST(TimerTest, IntervalBeforeTimeOver)
{
    std::vector<std::string> calls;
    IntervalTimer timer(
        DFloat(1), DFloat::Half, [&] { calls.push_back("interval"); }, [&] { calls.push_back("over"); });
    timer.Tick(DFloat(2));
    EXPECT_EQ(calls, (std::vector<std::string>{"interval", "over"}));
    EXPECT_TRUE(timer.isStop);
}

class TimerManagerTest : public ::testing::Test {
protected:
    // A timer whose ticks are logged under its name.
    std::shared_ptr<TickTImer> Make(const std::string& name, DFloat time, std::function<void()> onOver = nullptr)
    {
        return std::make_shared<TickTImer>(
            time, [this, name](DFloat) { log.push_back(name); },
            [this, name, onOver] {
                log.push_back(name + " over");
                if (onOver)
                    onOver();
            });
    }

    TimerManager manager;
    std::vector<std::string> log;
};

TEST_F(TimerManagerTest, AddRefusesNegativeDuplicateAndNone)
{
    auto a = Make("a", DFloat(1));
    auto negative = Make("n", DFloat(-1));
    manager.AddTimer(a);
    manager.AddTimer(a);
    manager.AddTimer(negative);
    manager.AddTimer(nullptr);
    manager.AddTimer(Make("zero", DFloat::Zero));
    EXPECT_EQ(manager.timerCount(), 2);
    EXPECT_TRUE(manager.Conains(a));
    EXPECT_FALSE(manager.Conains(negative));
}

// Newest first; a timer that runs out leaves in the same walk.
TEST_F(TimerManagerTest, WalksFromTheLastToTheFirst)
{
    auto a = Make("a", DFloat(5));
    auto b = Make("b", DFloat::Half);
    auto c = Make("c", DFloat(5));
    manager.AddTimer(a);
    manager.AddTimer(b);
    manager.AddTimer(c);
    manager.TimersTick(DFloat::Half);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b over", "a"}));
    EXPECT_EQ(manager.Timers(), (std::vector<TimerPtr>{a, c}));

    c->Stop(); // stopped from outside: removed by the next walk, not ticked
    log.clear();
    manager.TimersTick(DFloat::Half);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_EQ(manager.Timers(), (std::vector<TimerPtr>{a}));
}

// A timer added by a callback waits for the next walk; a timer that drops
// the last reference of its holder during its own tick survives the tick.
TEST_F(TimerManagerTest, AdditionsDuringAWalkTickFromTheNext)
{
    auto late = Make("late", DFloat(5));
    auto a = Make("a", DFloat(5));
    auto b = Make("b", DFloat::Half, [&] { manager.AddTimer(late); });
    manager.AddTimer(a);
    manager.AddTimer(b);
    b.reset(); // the manager keeps it alive
    manager.TimersTick(DFloat::Half);
    EXPECT_EQ(log, (std::vector<std::string>{"b over", "a"}));
    EXPECT_EQ(manager.timerCount(), 2);

    log.clear();
    manager.TimersTick(DFloat::Half);
    EXPECT_EQ(log, (std::vector<std::string>{"late", "a"}));
}

TEST_F(TimerManagerTest, ClearRunsNoCallbacks)
{
    auto a = Make("a", DFloat(1));
    auto b = Make("b", DFloat(1));
    manager.AddTimer(a);
    manager.AddTimer(b);
    manager.Clear();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(manager.timerCount(), 0);
    EXPECT_TRUE(a->isStop);
    EXPECT_TRUE(b->isStop);
}

// A callback that clears the manager (a player dying of its own timer) ends
// the walk: the older timers are not ticked, and a timer added after the
// Clear is first ticked in the next walk.
TEST_F(TimerManagerTest, ClearFromACallbackEndsTheWalk)
{
    auto a = Make("a", DFloat(5));
    auto after = Make("after", DFloat(5));
    auto b = Make("b", DFloat::Half, [&] {
        manager.Clear();
        manager.AddTimer(after);
    });
    manager.AddTimer(a);
    manager.AddTimer(b);
    manager.TimersTick(DFloat::Half);
    EXPECT_EQ(log, (std::vector<std::string>{"b over"}));
    EXPECT_EQ(manager.Timers(), (std::vector<TimerPtr>{after}));
    EXPECT_TRUE(a->isStop);

    log.clear();
    manager.TimersTick(DFloat::Half);
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
}

TEST_F(TimerManagerTest, TraceHoldsEveryTimerInListOrder)
{
    manager.AddTimer(Make("a", DFloat(1)));
    manager.AddTimer(std::make_shared<IntervalTimer>(DFloat(2), DFloat::Half, nullptr, nullptr));
    StateTrace trace(true);
    manager.AddToTrace(trace);
    std::vector<std::string> expected = {
        "timerCount=2",          "timer[0].remainingTime=65536 (1.000000)",  "timer[0].isRunning=true",
        "timer[0].isStop=false", "timer[1].remainingTime=131072 (2.000000)", "timer[1].isRunning=true",
        "timer[1].isStop=false", "timer[1].interval=32768 (0.500000)",       "timer[1].curPassInterval=0 (0.000000)",
    };
    EXPECT_EQ(trace.Dump(), expected);
}

} // namespace
