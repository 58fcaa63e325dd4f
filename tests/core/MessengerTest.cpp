/*
 * Registers free functions and member functions as listeners for message types, broadcasts to them
 * and compares the lines they append to gCalls with the expected calls. A type takes its signature
 * from the listeners it holds: adding or removing one with another signature throws, while
 * broadcasting with other arguments does nothing. Further tests change the listener list, or
 * throw, in the middle of a broadcast. The listeners are shared by the whole program, so the
 * fixture clears them around each test.
 */
#include "core/Messenger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Position {
    float x, y, z;
};
struct Player {
    int id;
};

// Shared by all the listeners below; the order of its lines is the order in which they ran.
std::vector<std::string> gCalls;

void Tick() { gCalls.push_back("tick"); }
void OtherTick() { gCalls.push_back("other"); }
void RemainTime(float t) { gCalls.push_back("time " + std::to_string(t)); }
void SpawnEnemy(Position p, std::uint32_t id)
{
    // Only x and the id are recorded; std::to_string writes a float with six decimals, hence
    // "1.000000" in the expected text.
    gCalls.push_back("enemy " + std::to_string(p.x) + " " + std::to_string(id));
}
void Four(int a, int b, int c, std::string d) { gCalls.push_back(std::to_string(a + b + c) + d); }

struct Watcher {
    std::string name;
    void OnTick() { gCalls.push_back(name); }
    void OnScore(Player* p) { gCalls.push_back(name + " " + std::to_string(p->id)); }
};

class MessengerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing here as well as in TearDown keeps out listeners registered before this fixture
        // ran.
        Messenger::Clear();
        gCalls.clear();
    }
    void TearDown() override { Messenger::Clear(); }

    std::vector<std::string> TickCalls()
    {
        // Emptied first, so the result holds only the calls of this one broadcast.
        gCalls.clear();
        Messenger::Broadcast(MessengerType::LockstepTick);
        return gCalls;
    }
};

using Calls = std::vector<std::string>;

TEST_F(MessengerTest, ListenerAddedTwiceRunsTwiceAndRemovingOnceLeavesOne)
{
    Messenger::AddListener(MessengerType::LockstepTick, &Tick);
    Messenger::AddListener(MessengerType::LockstepTick, &Tick);
    EXPECT_EQ(TickCalls(), (Calls{"tick", "tick"}));
    Messenger::RemoveListener(MessengerType::LockstepTick, &Tick);
    EXPECT_EQ(TickCalls(), (Calls{"tick"}));
}

TEST_F(MessengerTest, ListenersRunInOrderAndRemovalTakesTheLastOccurrence)
{
    Messenger::AddListener(MessengerType::LockstepTick, &Tick);
    Messenger::AddListener(MessengerType::LockstepTick, &OtherTick);
    Messenger::AddListener(MessengerType::LockstepTick, &Tick);
    EXPECT_EQ(TickCalls(), (Calls{"tick", "other", "tick"}));
    // Taking out the first occurrence would leave "other", "tick"; the order checked next shows
    // that the last one went.
    Messenger::RemoveListener(MessengerType::LockstepTick, &Tick);
    EXPECT_EQ(TickCalls(), (Calls{"tick", "other"}));
    Messenger::RemoveListener(MessengerType::BattleEnd, &Tick); // type never used: nothing
    // The unary plus turns the lambda into a plain function pointer, the same form as &Tick.
    Messenger::RemoveListener(
        MessengerType::LockstepTick, +[] {}); // not there: nothing
    EXPECT_EQ(TickCalls(), (Calls{"tick", "other"}));
}

TEST_F(MessengerTest, EmptiedTypeStaysQuietAndTakesAnySignatureAgain)
{
    Messenger::AddListener(MessengerType::LockstepTick, &Tick);
    Messenger::RemoveListener(MessengerType::LockstepTick, &Tick);
    EXPECT_EQ(TickCalls(), Calls{});
    // The type held listeners without arguments before, yet a float listener raises no error here:
    // once the list is empty, its signature no longer counts.
    Messenger::RemoveListener(MessengerType::LockstepTick, &RemainTime); // empty: no error

    Messenger::AddListener(MessengerType::LockstepTick, &RemainTime);
    // TickCalls left gCalls empty above, so the only line in it comes from this broadcast.
    Messenger::Broadcast<float>(MessengerType::LockstepTick, 2.5f);
    EXPECT_EQ(gCalls, (Calls{"time 2.500000"}));
}

TEST_F(MessengerTest, OtherSignatureIsRefusedAndBroadcastOfItDoesNothing)
{
    Messenger::AddListener(MessengerType::BattleEnd, &Tick);
    // One stored listener without arguments is enough to fix the signature, so both adding and
    // removing a float listener throw.
    EXPECT_THROW(Messenger::AddListener(MessengerType::BattleEnd, &RemainTime), InvalidCastError);
    EXPECT_THROW(Messenger::RemoveListener(MessengerType::BattleEnd, &RemainTime), InvalidCastError);
    Messenger::Broadcast<float>(MessengerType::BattleEnd, 1.0f);
    EXPECT_EQ(gCalls, Calls{});
    Messenger::Broadcast(MessengerType::BattleEnd); // the stored listener is untouched
    EXPECT_EQ(gCalls, (Calls{"tick"}));

    gCalls.clear();
    Messenger::AddListener(MessengerType::BattleRemainTimeChange, &RemainTime);
    Messenger::Broadcast(MessengerType::BattleRemainTimeChange);
    Messenger::Broadcast<double>(MessengerType::BattleRemainTimeChange, 1.0); // float != double
    EXPECT_EQ(gCalls, Calls{});
}

TEST_F(MessengerTest, TwoArgumentListenerIsRemovedLikeEveryOtherForm)
{
    Messenger::AddListener(MessengerType::GuideSpawnEnemy, &SpawnEnemy);
    // The argument types are spelled out because a braced list cannot be deduced as a Position.
    Messenger::Broadcast<Position, std::uint32_t>(MessengerType::GuideSpawnEnemy, {1, 2, 3}, 7u);
    EXPECT_EQ(gCalls, (Calls{"enemy 1.000000 7"}));
    Messenger::RemoveListener(MessengerType::GuideSpawnEnemy, &SpawnEnemy);
    gCalls.clear();
    Messenger::Broadcast<Position, std::uint32_t>(MessengerType::GuideSpawnEnemy, {1, 2, 3}, 7u);
    EXPECT_EQ(gCalls, Calls{});

    Messenger::AddListener(MessengerType::MementoEnterBattle, &Four);
    // The listener adds up the three numbers and appends the text: 1 + 2 + 3 and "!" give "6!".
    Messenger::Broadcast<int, int, int, std::string>(MessengerType::MementoEnterBattle, 1, 2, 3, "!");
    EXPECT_EQ(gCalls, (Calls{"6!"}));
}

TEST_F(MessengerTest, MemberListenersAreToldApartByObject)
{
    Watcher a{"a"}, b{"b"};
    Messenger::AddListener(MessengerType::LockstepTick, &a, &Watcher::OnTick);
    Messenger::AddListener(MessengerType::LockstepTick, &b, &Watcher::OnTick);
    // Both entries name the same method, so only the object pointer decides which one goes.
    Messenger::RemoveListener(MessengerType::LockstepTick, &a, &Watcher::OnTick);
    EXPECT_EQ(TickCalls(), (Calls{"b"}));

    Player leader{42};
    gCalls.clear();
    Messenger::AddListener(MessengerType::BattleHighestScoreChange, &a, &Watcher::OnScore);
    Messenger::Broadcast<Player*>(MessengerType::BattleHighestScoreChange, &leader);
    EXPECT_EQ(gCalls, (Calls{"a 42"}));
}

// Listeners that change the list while a broadcast runs.
Watcher gLate{"late"};
// gLate is a global, so it still exists when a later broadcast calls it.
void AddsLate() { Messenger::AddListener(MessengerType::LockstepTick, &gLate, &Watcher::OnTick); }
void RemovesOther()
{
    gCalls.push_back("remover");
    Messenger::RemoveListener(MessengerType::LockstepTick, &OtherTick);
}

TEST_F(MessengerTest, BroadcastRunsTheListenersStoredWhenItStarted)
{
    Messenger::AddListener(MessengerType::LockstepTick, &RemovesOther);
    Messenger::AddListener(MessengerType::LockstepTick, &AddsLate);
    Messenger::AddListener(MessengerType::LockstepTick, &OtherTick);
    // During this walk OtherTick is removed and gLate is added, yet "other" still runs and "late"
    // does not.
    EXPECT_EQ(TickCalls(), (Calls{"remover", "other"}));
    // Without this removal the next broadcast would add gLate a second time. RemovesOther stays,
    // and its repeated removal of OtherTick then finds nothing.
    Messenger::RemoveListener(MessengerType::LockstepTick, &AddsLate);
    EXPECT_EQ(TickCalls(), (Calls{"remover", "late"}));
}

void Throws() { throw std::runtime_error("listener failed"); }

TEST_F(MessengerTest, ThrowingListenerStopsTheRestAndReachesTheCaller)
{
    Messenger::AddListener(MessengerType::LockstepTick, &Tick);
    Messenger::AddListener(MessengerType::LockstepTick, &Throws);
    Messenger::AddListener(MessengerType::LockstepTick, &OtherTick);
    // Tick ran before the throw and its line stays; OtherTick comes after it and is not reached.
    EXPECT_THROW(Messenger::Broadcast(MessengerType::LockstepTick), std::runtime_error);
    EXPECT_EQ(gCalls, (Calls{"tick"}));
}

TEST_F(MessengerTest, ClearDropsOneTypeOrAll)
{
    Messenger::AddListener(MessengerType::LockstepTick, &Tick);
    Messenger::AddListener(MessengerType::BattleEnd, &Tick);
    Messenger::Clear(MessengerType::LockstepTick);
    // This would throw if clearing the type had kept the signature of Tick.
    Messenger::AddListener(MessengerType::LockstepTick, &RemainTime); // a fresh entry
    Messenger::Broadcast(MessengerType::BattleEnd);
    EXPECT_EQ(gCalls, (Calls{"tick"}));
    Messenger::Clear();
    Messenger::Broadcast(MessengerType::BattleEnd);
    // gCalls was not emptied in between, so a single "tick" means the second broadcast reached
    // nobody.
    EXPECT_EQ(gCalls, (Calls{"tick"}));
}

} // namespace
