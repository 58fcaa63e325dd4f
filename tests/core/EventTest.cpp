#include "core/Event.h"

#include "core/Errors.h"

#include <gtest/gtest.h>

#include <vector>

TEST(EventTest, HandlersAddedOrRemovedDuringInvokeTakeEffectNextTime)
{
    Event<int> ev;
    std::vector<int> calls;
    Event<int>::Token second = 0;
    ev.Add([&](int v) {
        calls.push_back(v * 10 + 1);
        ev.Remove(second);                                   // still runs in this walk
        ev.Add([&](int w) { calls.push_back(w * 10 + 3); }); // runs from the next walk
    });
    second = ev.Add([&](int v) { calls.push_back(v * 10 + 2); });

    ev.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{11, 12}));
    calls.clear();
    ev.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{21, 23}));
}

TEST(EventTest, RemoveByTokenAndOwner)
{
    Event<> ev;
    int owner = 0;
    int count = 0;
    auto t = ev.Add([&] { ++count; });
    ev.Add([&] { ++count; }, &owner);
    ev.Add([&] { ++count; }, &owner);
    EXPECT_TRUE(ev.Remove(t));
    EXPECT_FALSE(ev.Remove(t));
    EXPECT_EQ(ev.RemoveOwner(&owner), 2u);
    ev.Invoke();
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(ev.Empty());
}

TEST(EventTest, AHandlersErrorLeavesInvokeAndEndsTheWalk)
{
    // The simulation's step guard must see an arithmetic fault raised by a
    // handler, so the game's events catch nothing.
    Event<> ev;
    int later = 0;
    ev.Add([] { throw ArithmeticError("division by zero"); });
    ev.Add([&] { ++later; });
    EXPECT_THROW(ev.Invoke(), ArithmeticError);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(ev.Count(), 2u);
}
