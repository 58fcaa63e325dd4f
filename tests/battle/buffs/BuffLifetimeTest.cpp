/*
 * Tests how long a buff object lives compared with its effect, its timer and its manager. The
 * manager owns what Make returns, while the collection holds the buffs that are in effect; a buff
 * that has ended leaves the collection at once but is released by a later Make. A timer can
 * outlast its buff, so its callback has to keep a living buff alive while it runs and do nothing
 * once the buff is gone. The remaining tests cover the look-ups, the removals and the trace over
 * that collection.
 */
#include "BuffTestSupport.h"

#include "battle/StateTrace.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/DamageImmune.h"
#include "battle/buffs/FlySpeedScale.h"
#include "battle/buffs/SpeedDrag.h"
#include "battle/buffs/SpeedLimitAdd.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace bufftest;

// What a chain buff saw inside its own ending.
struct Seen {
    // A count cannot be -1, so this value shows that the ending did not run.
    int ownedAfterMake = -1;
    int valueAfterRelease = 0;
};
// It lives outside the buff because the buff has already been released when the test reads the
// results.
Seen seen;

// A buff that, as it ends in its own timer callback, makes and starts a new
// buff (whose Make releases the ending one) and then goes on using itself.
class ChainBuff : public Buff {
public:
    ChainBuff(BuffManager* manager, DFloat time) : Buff(manager, 99, SubBuffTypes::None, 0, nullptr)
    {
        // WhileHeld ties the callback to the buff's lifetime: a plain capture of this would dangle
        // if the buff were released during the call or before it.
        m_timer = std::make_shared<Timer>(time, WhileHeld(&ChainBuff::RemoveEffect));
    }
    void AddEffect() override { Join(); }
    void RemoveEffect() override
    {
        // Leave returns false for a buff that is not in effect, so a second ending does not repeat
        // what follows.
        if (!Leave())
            return;
        manager()->Make<Buffs::DamageImmune>(DFloat(1))->AddEffect();
        seen.ownedAfterMake = manager()->ownedCount();
        m_value = 42; // still alive: the callback holds it
        seen.valueAfterRelease = m_value;
    }
    std::unique_ptr<IMemento> Record() override { throw std::logic_error("not recorded"); }
    void Restore(const IMemento&) override {}

private:
    int m_value = 0;
};

class BuffLifetimeTest : public BuffTest {};

TEST_F(BuffLifetimeTest, ABuffReleasedInsideItsOwnTimerCallbackFinishesIt)
{
    seen = {};
    buffs().Make<ChainBuff>(DFloat(1))->AddEffect();
    Tick(player, kSecond);
    EXPECT_EQ(seen.ownedAfterMake, 1); // only the new buff is still owned
    EXPECT_EQ(seen.valueAfterRelease, 42);
    EXPECT_TRUE(bridge().isDamageImmune);
}

TEST_F(BuffLifetimeTest, ATimerThatOutlivesItsBuffTouchesNothing)
{
    // A manager over its own bridge data, with the player's timers.
    BridgeData data(player);
    // The manager points at data, which is declared first and so outlives it.
    auto manager = std::make_unique<BuffManager>(&data);
    auto* immune = manager->Make<Buffs::DamageImmune>(DFloat(1));
    immune->AddEffect();
    // The shared pointer has to be taken now: immune dangles as soon as the manager is reset.
    TimerPtr timer = immune->timer();
    ASSERT_EQ(player->timerManager.timerCount(), 1);
    manager.reset(); // the buff goes with it; its timer stays listed

    EXPECT_TRUE(timer->isStop);
    // Destroying the manager does not undo the effects of its buffs. The flag stays true, so a
    // callback that still reached the data would be noticed by its turning false.
    EXPECT_TRUE(data.isDamageImmune);
    Tick(player, kSecond);
    EXPECT_EQ(player->timerManager.timerCount(), 0);
    // Even run by hand, the end callback finds no buff.
    timer->Reset(DFloat(1));
    timer->Tick(DFloat(2));
    EXPECT_TRUE(data.isDamageImmune);
}

TEST_F(BuffLifetimeTest, EndedBuffsAreReleasedAtTheNextMake)
{
    for (int i = 0; i < 50; ++i) {
        // Each buff lasts one step and ends in the tick that follows; without the release in Make,
        // 50 ended buffs would pile up.
        buffs().Make<Buffs::FlySpeedScale>(Raw(kStep), DFloat(2))->AddEffect();
        Tick(player, kStep);
    }
    EXPECT_LE(buffs().ownedCount(), 1);
    buffs().Make<Buffs::SpeedDrag>(DFloat(1), DFloat(1))->AddEffect();
    buffs().RemoveBuffs(BuffTypes::SpeedDrag);
    buffs().Make<Buffs::SpeedDrag>(DFloat(1), DFloat(2))->AddEffect();
    EXPECT_EQ(buffs().ownedCount(), 1);
    EXPECT_EQ(bridge().speedDrag, DFloat(2));
}

TEST_F(BuffLifetimeTest, LookUpsSelectByIdSubIdAndCreator)
{
    buffs().Make<Buffs::SpeedDrag>(DFloat(1), DFloat(1))->AddEffect();
    buffs().Make<Buffs::DamageImmune>(DFloat(1))->AddEffect();
    buffs().Make<Buffs::SpeedDrag>(DFloat(2), DFloat(2))->AddEffect();
    const std::vector<Buff*> drags = buffs().GetBuffs(BuffTypes::SpeedDrag, false);
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_EQ(drags[1]->RemainingTime(), DFloat(2));
    // With true, the result matches the manager's own findedTmp list.
    EXPECT_EQ(buffs().GetBuffs(BuffTypes::SpeedDrag, true), buffs().findedTmp());
    EXPECT_EQ(buffs().GetBuffs(BuffTypes::SpeedDrag, SubBuffTypes::None, false).size(), 2u);
    EXPECT_TRUE(buffs().GetBuffs(BuffTypes::SpeedDrag, 1, false).empty());
    EXPECT_EQ(buffs().GetBuffs(static_cast<const void*>(nullptr), false).size(), 3u); // no creator
    // The address serves as a creator that none of the buffs has, so the look-up finds nothing and
    // the removal leaves the three buffs in place.
    int marker = 0;
    EXPECT_TRUE(buffs().GetBuffs(&marker, false).empty());
    buffs().RemoveBuffs(&marker);
    EXPECT_EQ(buffs().collection().Count(), 3);
    buffs().RemoveBuffs(static_cast<const void*>(nullptr));
    EXPECT_EQ(buffs().collection().Count(), 0);
    EXPECT_EQ(bridge().speedDrag, DFloat(0));
}

TEST_F(BuffLifetimeTest, TheTraceHoldsEveryBuffInOrderWithItsTimeAndValues)
{
    buffs().Make<Buffs::SpeedLimitAdd>(DFloat(1), Raw(-5, 98304))->AddEffect();
    buffs().Make<Buffs::FlySpeedScale>(DFloat(2), Raw(98304))->AddEffect();
    // One step takes 4369 raw units: 65536 - 4369 = 61167 and 131072 - 4369 = 126703. The flyTime
    // line keeps the full time.
    Tick(player, kStep);
    StateTrace trace(true);
    buffs().AddToTrace(trace);
    const std::vector<std::string> expected = {
        "buffCount=2",
        "buff[0].id=4",
        "buff[0].subid=-1",
        "buff[0].remainingTime=61167 (0.933334)",
        "buff[0].value=(-5 (-0.000076), 98304 (1.500000))",
        "buff[1].id=5",
        "buff[1].subid=-1",
        "buff[1].remainingTime=126703 (1.933334)",
        "buff[1].flyTime=131072 (2.000000)",
        "buff[1].value=98304 (1.500000)",
    };
    EXPECT_EQ(trace.Dump(), expected);

    // A change of any value changes the hash.
    StateTrace again;
    buffs().AddToTrace(again);
    // A single raw unit, 1/65536 of a second, is enough to change the remaining times and with
    // them the hash.
    Tick(player, 1);
    StateTrace later;
    buffs().AddToTrace(later);
    EXPECT_EQ(again.Hash(), trace.Hash());
    EXPECT_NE(later.Hash(), trace.Hash());
}

} // namespace
