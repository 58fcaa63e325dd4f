/*
 * Checks the buffs that carry no number but switch something on: bridge flags, the button lock,
 * effects and element signs. Starting a buff sets its flag, and the flag must hold until the last
 * buff of that id ends, whichever joined first. Some buffs bring companions with timers of their
 * own, so tests follow both the main buff and what came with it. Signs differ: a second one of the
 * same kind is refused, and the first goes on unchanged. Time moves just through the hand-driven
 * ticks, so the ends fall on known steps.
 */
#include "BuffTestSupport.h"

#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/DamageImmune.h"
#include "battle/buffs/Damageless.h"
#include "battle/buffs/Dizzy.h"
#include "battle/buffs/ElemPowerGrid.h"
#include "battle/buffs/ElemSupplyLoading.h"
#include "battle/buffs/ElemWindmill.h"
#include "battle/buffs/ForbidInput.h"
#include "battle/buffs/Protection.h"
#include "battle/buffs/SpeedUp.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace bufftest;

class FlagBuffTest : public BuffTest {
protected:
    // Looks at the lock in the input handle itself and not at the bridge flag, so it shows whether
    // the buff has really reached the buttons. The two are checked side by side below.
    bool Locked() const { return player->comRef.inputHandle->curInput().isForbidInput; }
};

// Each flag buff: set while any of its id lasts, cleared when the last ends.
TEST_F(FlagBuffTest, AFlagStaysSetWhileAnyBuffOfItsIdLasts)
{
    struct Case {
        std::string name;
        int id;
        std::function<void(BuffManager&, DFloat)> give;
        std::function<bool(const BridgeData&)> flag;
    };
    // One row for each plain flag buff. A new one needs its id, a way to start it and a way to
    // read its flag.
    const std::vector<Case> cases = {
        {"immune", BuffTypes::DamageImmune,
         [](BuffManager& m, DFloat t) { m.Make<Buffs::DamageImmune>(t)->AddEffect(); },
         [](const BridgeData& b) { return b.isDamageImmune; }},
        {"harmless", BuffTypes::Damageless, [](BuffManager& m, DFloat t) { m.Make<Buffs::Damageless>(t)->AddEffect(); },
         [](const BridgeData& b) { return b.isDamageless; }},
        {"sped up", BuffTypes::SpeedUp, [](BuffManager& m, DFloat t) { m.Make<Buffs::SpeedUp>(t)->AddEffect(); },
         [](const BridgeData& b) { return b.isSpeedUp; }},
        {"locked", BuffTypes::ForbidInput, [](BuffManager& m, DFloat t) { m.Make<Buffs::ForbidInput>(t)->AddEffect(); },
         [](const BridgeData& b) { return b.isForbidInput; }},
    };
    std::uint32_t id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player* p = MakePlayer(id++);
        // The longer buff joins first, so after one second the later one ends while the earlier
        // goes on. An end that simply cleared the flag would fail here.
        c.give(p->buffManager, DFloat(2));
        c.give(p->buffManager, DFloat(1));
        EXPECT_TRUE(c.flag(p->bridgeData));
        Tick(p, kSecond);
        EXPECT_TRUE(c.flag(p->bridgeData));
        EXPECT_EQ(p->buffManager.GetBuffs(c.id, false).size(), 1u);
        Tick(p, kSecond);
        EXPECT_FALSE(c.flag(p->bridgeData));
        EXPECT_FALSE(p->buffManager.Contains(c.id));
    }
}

// The two companions get the protection's own time, so all three run out in the same step. 3 *
// 6553 = 19659 leaves raw 1 of 19660, which the fourth step uses up.
TEST_F(FlagBuffTest, ProtectionBringsImmunityAndHarmlessnessThatEndInItsStep)
{
    // 0.3 s (19660) in steps of 0.1 s (6553): three steps leave 1.
    buffs().Make<Buffs::Protection>(Raw(19660))->AddEffect();
    EXPECT_TRUE(bridge().isProtected);
    EXPECT_TRUE(bridge().isDamageImmune);
    EXPECT_TRUE(bridge().isDamageless);
    EXPECT_TRUE(Playing(PlayerEffect::Ani::Invincible));
    // Stops the test on a wrong count, since the lines below index into the collection. The
    // protection stands at 0 and its companions follow in the order they are brought.
    ASSERT_EQ(buffs().collection().Count(), 3);
    EXPECT_EQ(buffs().collection()[1]->id(), BuffTypes::DamageImmune);
    EXPECT_EQ(buffs().collection()[2]->id(), BuffTypes::Damageless);
    EXPECT_EQ(buffs().collection()[2]->RemainingTime(), Raw(19660));

    Tick(player, 6553, 3);
    EXPECT_EQ(buffs().collection().Count(), 3);
    EXPECT_EQ(buffs().collection()[0]->RemainingTime(), Raw(1));
    Tick(player, 6553);
    EXPECT_EQ(buffs().collection().Count(), 0);
    EXPECT_FALSE(bridge().isProtected);
    EXPECT_FALSE(bridge().isDamageImmune);
    EXPECT_FALSE(bridge().isDamageless);
    EXPECT_FALSE(Playing(PlayerEffect::Ani::Invincible));
    EXPECT_EQ(player->timerManager.timerCount(), 0);
}

// Each protection brings its own pair, six buffs in all. The first three end after one second, and
// the flags and the effect must rest on the other three.
TEST_F(FlagBuffTest, ProtectionEndingWhileASecondLastsKeepsTheFlagAndTheEffect)
{
    buffs().Make<Buffs::Protection>(DFloat(1))->AddEffect();
    buffs().Make<Buffs::Protection>(DFloat(3))->AddEffect();
    Tick(player, kSecond);
    EXPECT_TRUE(bridge().isProtected);
    EXPECT_TRUE(Playing(PlayerEffect::Ani::Invincible));
    EXPECT_TRUE(bridge().isDamageImmune); // the second protection's companion
    EXPECT_EQ(buffs().collection().Count(), 3);
    Tick(player, kSecond, 2);
    EXPECT_FALSE(bridge().isProtected);
    EXPECT_FALSE(Playing(PlayerEffect::Ani::Invincible));
}

// The dazes overlap: the first runs from 0 to 1 s, the second from 0.5 to 1.5 s, each with a lock
// of the same length. Ticks of raw 32768 are half a second.
TEST_F(FlagBuffTest, TwoDazesLockTheButtonsUntilTheLastLockEnds)
{
    // Must be a reference. The lock is set on the handle's own input, and a copy taken here would
    // show neither the lock nor its end.
    InputData& input = player->comRef.inputHandle->curInput();
    input.SetLeft(true);
    buffs().Make<Buffs::Dizzy>(DFloat(1))->AddEffect();
    Tick(player, 32768);
    buffs().Make<Buffs::Dizzy>(DFloat(1))->AddEffect();
    EXPECT_TRUE(bridge().isDizzy);
    EXPECT_TRUE(Playing(PlayerEffect::Ani::Dizzy));
    EXPECT_TRUE(Locked());
    // The left button was pressed before the lock and is still held. The lock hides it from
    // readers without erasing it, which is why it reads as pressed again once the last lock ends.
    EXPECT_FALSE(input.GetByType(InputType::Left));
    EXPECT_EQ(buffs().GetBuffs(BuffTypes::ForbidInput, false).size(), 2u);

    // The first daze and its lock end together; the second keeps both.
    Tick(player, 32768);
    EXPECT_EQ(buffs().GetBuffs(BuffTypes::Dizzy, false).size(), 1u);
    EXPECT_EQ(buffs().GetBuffs(BuffTypes::ForbidInput, false).size(), 1u);
    EXPECT_TRUE(bridge().isDizzy);
    EXPECT_TRUE(Playing(PlayerEffect::Ani::Dizzy));
    EXPECT_TRUE(Locked());

    Tick(player, 32768);
    EXPECT_FALSE(bridge().isDizzy);
    EXPECT_FALSE(bridge().isForbidInput);
    EXPECT_FALSE(Playing(PlayerEffect::Ani::Dizzy));
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(input.GetByType(InputType::Left)); // the held button reads again
}

// Removing an id takes just the buffs of that id. The lock the daze brought is a separate buff, so
// the buttons stay locked for the full second although the player is no longer dizzy.
TEST_F(FlagBuffTest, ADazeEndedEarlyLeavesItsLockToItsOwnTimer)
{
    buffs().Make<Buffs::Dizzy>(DFloat(1))->AddEffect();
    buffs().RemoveBuffs(BuffTypes::Dizzy);
    EXPECT_FALSE(bridge().isDizzy);
    EXPECT_FALSE(Playing(PlayerEffect::Ani::Dizzy));
    EXPECT_TRUE(Locked());
    Tick(player, kSecond);
    EXPECT_FALSE(Locked());
}

// The effect follows the same rule as the flag: the first end must not stop a trail that the
// second buff still needs.
TEST_F(FlagBuffTest, SpeedUpShowsTheTrailWhileAnyLasts)
{
    buffs().Make<Buffs::SpeedUp>(DFloat(1))->AddEffect();
    buffs().Make<Buffs::SpeedUp>(DFloat(2))->AddEffect();
    Tick(player, kSecond);
    EXPECT_TRUE(Playing(PlayerEffect::Ani::Trail));
    Tick(player, kSecond);
    EXPECT_FALSE(Playing(PlayerEffect::Ani::Trail));
}

// Signs share one buff id and are told apart by their sub id, so the refusal applies within a
// kind. A refused sign counts as done at once and adds no timer.
TEST_F(FlagBuffTest, ASecondSignOfOneKindIsRefusedAndTheFirstKeepsItsTimer)
{
    auto* first = buffs().Make<Buffs::ElemWindmill>(DFloat(2));
    first->AddEffect();
    Tick(player, kSecond);
    auto* second = buffs().Make<Buffs::ElemWindmill>(DFloat(5));
    second->AddEffect();
    EXPECT_FALSE(second->isValid());
    EXPECT_TRUE(second->isDone());
    // One of the first sign's two seconds is left. The refused five seconds were neither added to
    // it nor put in its place.
    EXPECT_EQ(first->RemainingTime(), DFloat(1));
    EXPECT_EQ(player->timerManager.timerCount(), 1);

    // Signs of other kinds join beside it.
    // (A refused buff is released by the manager's next Make: looked at
    // before that.)
    buffs().Make<Buffs::ElemPowerGrid>(DFloat(3))->AddEffect();
    buffs().Make<Buffs::ElemSupplyLoading>(DFloat(3), 0u)->AddEffect();
    auto* secondGrid = buffs().Make<Buffs::ElemPowerGrid>(DFloat(3));
    secondGrid->AddEffect();
    EXPECT_FALSE(secondGrid->isValid());
    // This Make releases the refused grid sign, so secondGrid has to be checked before it.
    auto* secondLoading = buffs().Make<Buffs::ElemSupplyLoading>(DFloat(3), 0u);
    secondLoading->AddEffect();
    EXPECT_FALSE(secondLoading->isValid());
    // One windmill, one power grid and one loading: of the six signs made, three were refused.
    EXPECT_EQ(buffs().collection().Count(), 3);
    EXPECT_TRUE(bridge().elemWindmill);
    EXPECT_TRUE(bridge().elemPowerGrid);

    // The refused mark never runs: the flag clears with the first.
    Tick(player, kSecond);
    // The first sign's two seconds are over. Had the second one's five counted, the flag would
    // still be set.
    EXPECT_FALSE(bridge().elemWindmill);
    EXPECT_FALSE(buffs().Contains(BuffTypes::ElemSign, SubBuffTypes::Elem_Windmill));
    EXPECT_TRUE(bridge().elemPowerGrid);
}

// The two sides of zero behave in opposite ways: below zero a buff has no timer and stays, at zero
// it has one and lasts until the next step.
TEST_F(FlagBuffTest, ANegativeTimeNeverEndsAndAZeroTimeEndsInTheNextStep)
{
    // Raw -1 is the closest value below zero, so the sign alone decides, however small the amount.
    buffs().Make<Buffs::DamageImmune>(Raw(-1))->AddEffect();
    buffs().Make<Buffs::Damageless>(DFloat(0))->AddEffect();
    EXPECT_TRUE(bridge().isDamageImmune);
    // A zero time still sets the flag. It does not end within AddEffect but with the tick that
    // follows.
    EXPECT_TRUE(bridge().isDamageless);
    EXPECT_EQ(player->timerManager.timerCount(), 1); // the negative one is refused
    Tick(player, kStep);
    EXPECT_FALSE(bridge().isDamageless);
    Tick(player, kSecond, 10);
    EXPECT_TRUE(bridge().isDamageImmune);
    // Only the player's death (the manager cleared) ends it.
    buffs().Clear();
    EXPECT_FALSE(bridge().isDamageImmune);
}

// A buff goes through its life once: added, removed, done. Repeated calls change nothing, and a
// removed buff cannot be put back; a new effect needs a new Make.
TEST_F(FlagBuffTest, AnEndedBuffIsNotStartedAgain)
{
    auto* immune = buffs().Make<Buffs::DamageImmune>(DFloat(1));
    immune->AddEffect();
    immune->AddEffect(); // already in: nothing
    EXPECT_EQ(buffs().collection().Count(), 1);
    immune->RemoveEffect();
    immune->RemoveEffect(); // already out: nothing
    EXPECT_TRUE(immune->isDone());
    EXPECT_EQ(immune->timer(), nullptr);
    immune->AddEffect();
    EXPECT_FALSE(immune->isValid());
    // The refused start must not touch the flag either, or it would stay set with no buff left to
    // clear it.
    EXPECT_FALSE(bridge().isDamageImmune);
}

} // namespace
