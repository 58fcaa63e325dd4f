/*
 * Checks how buffs of one id merge into a single value on the player's bridge data: drags and
 * added accelerations sum, limit bonuses and scales take maxima, fly factors multiply. Table cases
 * go through RunCase, which starts a case's buffs on a fresh player, ticks that player's timers a
 * second at a time and compares the field after each tick. Fading factors are ticked by hand
 * instead, against raw fixed-point numbers. The same path covers ending by timer, by removal of an
 * id and by a full clear, after which fields must be neutral again.
 */
#include "BuffTestSupport.h"

#include "battle/buffs/AccSpeedScalePlayer.h"
#include "battle/buffs/AcceleratedSpeedAdd.h"
#include "battle/buffs/AcceleratedSpeedScale.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/FlySpeedScale.h"
#include "battle/buffs/SpeedDrag.h"
#include "battle/buffs/SpeedLimitAdd.h"
#include "battle/buffs/SpeedLimitScale.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace bufftest;

// Buffs of one id joined in order, the i-th lasting i + 1 seconds, so they
// end one a second, first joined first. expected[0] holds with all of them
// joined, expected[k] after k seconds; the last one is the neutral value.
template <class V>
struct CombineCase {
    std::string name;
    // Makes and starts one buff. The buff class is hidden behind the function, so cases for
    // different classes fit one table.
    std::function<void(BuffManager&, DFloat, V)> give;
    std::function<V(const BridgeData&)> field;
    std::vector<V> values;
    // Needs one entry more than values: RunCase ticks once between entries and then asks for an
    // empty collection, so a shorter list fails with buffs still running.
    std::vector<V> expected;
};

// The player must be fresh, with no buffs and neutral fields, since expected[0] counts just this
// case's values and the final count covers the player's whole collection.
template <class V>
void RunCase(BuffTest& test, Player* p, const CombineCase<V>& c)
{
    // The expectation below names just the second, so the trace is what tells which row of a table
    // failed.
    SCOPED_TRACE(c.name);
    for (std::size_t i = 0; i < c.values.size(); ++i)
        c.give(p->buffManager, DFloat(static_cast<int>(i) + 1), c.values[i]);
    for (std::size_t k = 0; k < c.expected.size(); ++k) {
        // No tick before the first comparison: joining alone must already have written the merged
        // value. With two values the ticks come before k = 1 and k = 2, when the first and the
        // second buff end.
        if (k > 0)
            p->timerManager.TimersTick(DFloat(1));
        const V got = c.field(p->bridgeData);
        EXPECT_TRUE(got == c.expected[k]) << "after " << k << " s";
    }
    EXPECT_EQ(p->buffManager.collection().Count(), 0);
    (void)test;
}

// T has to be named by the caller and V must match the value its constructor takes. The pointer
// from Make is used just to start the buff; the manager keeps ownership.
template <class T, class V>
std::function<void(BuffManager&, DFloat, V)> Give()
{
    return [](BuffManager& m, DFloat time, V value) { m.Make<T>(time, value)->AddEffect(); };
}

class CombineRuleTest : public BuffTest {};

// When a drag ends, the sum is that of the drags left: 3 + 2 = 5, then 2, then 0. The negative
// case shows that there is no floor at zero: -65536 + 32768 = -32768.
TEST_F(CombineRuleTest, DragsAndAddedAccelerationsSum)
{
    const std::vector<CombineCase<DFloat>> scalars = {
        {"two drags",
         Give<Buffs::SpeedDrag, DFloat>(),
         [](const BridgeData& b) { return b.speedDrag; },
         {DFloat(3), DFloat(2)},
         {DFloat(5), DFloat(2), DFloat(0)}},
        // 0.3 and 1.25 as the designers' values reach us: 19660 + 81920.
        {"fractions",
         Give<Buffs::SpeedDrag, DFloat>(),
         [](const BridgeData& b) { return b.speedDrag; },
         {Raw(19660), Raw(81920)},
         {Raw(101580), Raw(81920), DFloat(0)}},
        {"a negative drag counts too",
         Give<Buffs::SpeedDrag, DFloat>(),
         [](const BridgeData& b) { return b.speedDrag; },
         {Raw(-65536), Raw(32768)},
         {Raw(-32768), Raw(32768), Raw(0)}},
    };
    const std::vector<CombineCase<DVector2>> vectors = {
        {"added accelerations",
         Give<Buffs::AcceleratedSpeedAdd, DVector2>(),
         [](const BridgeData& b) { return b.acceleratedSpeedAdd; },
         {DVector2(1, 2), DVector2(3, -1)},
         {DVector2(4, 1), DVector2(3, -1), DVector2(0, 0)}},
    };
    for (const auto& c : scalars) {
        // The subtraction gives the row's index, so the ids are 100, 101 and 102. It works because
        // c is a reference into the vector; with a copy the addresses would be unrelated.
        Player* p = MakePlayer(100 + static_cast<std::uint32_t>(&c - scalars.data()));
        RunCase(*this, p, c);
    }
    // There is one vector case, so one id will do; a second row would need an id of its own.
    for (const auto& c : vectors)
        RunCase(*this, MakePlayer(200), c);
}

// The maximum starts from (0, 0), so a bonus of (-5, 10) gives (0, 10). It is taken anew over the
// buffs left: (3, 1) with (1, 2) gives (3, 2), and falls back to (1, 2) when the first ends.
TEST_F(CombineRuleTest, SpeedLimitBonusesTakeTheLargestPerAxisFromZero)
{
    const auto give = Give<Buffs::SpeedLimitAdd, DVector2>();
    const auto field = [](const BridgeData& b) { return b.speedLimitAdd; };
    const std::vector<CombineCase<DVector2>> cases = {
        {"a negative component adds nothing", give, field, {DVector2(-5, 10)}, {DVector2(0, 10), DVector2(0, 0)}},
        {"per axis", give, field, {DVector2(3, 1), DVector2(1, 2)}, {DVector2(3, 2), DVector2(1, 2), DVector2(0, 0)}},
        {"raw fractions",
         give,
         field,
         {Raw(19661, 98304), Raw(19660, 98305)},
         {Raw(19661, 98305), Raw(19660, 98305), Raw(0, 0)}},
    };
    std::uint32_t id = 100;
    for (const auto& c : cases)
        RunCase(*this, MakePlayer(id++), c);
}

// Unlike the bonuses, a scale may go below its neutral value 1. A maximum started from 1 would
// swallow 0.5, so the first value replaces the neutral (1, 1) and later ones can just raise it.
// With 0.8 then 0.5 the result is 0.8, and 0.5 once the first has ended.
TEST_F(CombineRuleTest, ScalesTakeTheFirstValueThenTheLargestPerAxis)
{
    // 0.5, 0.8 and 0.3 as single-precision values converted: 32768, 52428, 19660.
    const DVector2 half = Raw(32768, 32768);
    const DVector2 fourFifths = Raw(52428, 52428);
    const DVector2 mixed = Raw(19660, 52428);
    const auto limit = Give<Buffs::SpeedLimitScale, DVector2>();
    const auto limitField = [](const BridgeData& b) { return b.speedLimitScale; };
    const auto acc = Give<Buffs::AcceleratedSpeedScale, DVector2>();
    const auto accField = [](const BridgeData& b) { return b.acceleratedSpeedScale; };
    const DVector2 one(1, 1);
    // The test for "none yet" looks at both axes together. (1.5, 1) is therefore a real value, and
    // joining (0.5, 0.5) leaves it as it is, while a plain (1, 1) gives way to 0.5.
    const std::vector<CombineCase<DVector2>> cases = {
        {"the first value even below 1", limit, limitField, {mixed}, {mixed, one}},
        {"then only rises", limit, limitField, {half, fourFifths}, {fourFifths, fourFifths, one}},
        {"the opposite order", limit, limitField, {fourFifths, half}, {fourFifths, half, one}},
        {"per axis", limit, limitField, {half, mixed}, {Raw(32768, 52428), mixed, one}},
        // A running (1, 1) counts as none: the next value replaces it.
        {"exactly one is replaced", limit, limitField, {one, half}, {half, half, one}},
        {"above one", limit, limitField, {Raw(98304, 65536), half}, {Raw(98304, 65536), half, one}},
        {"acceleration scale alone", acc, accField, {Raw(65536, 32768)}, {Raw(65536, 32768), one}},
        {"acceleration scales",
         acc,
         accField,
         {Raw(65536, 32768), Raw(65536, 52428)},
         {Raw(65536, 52428), Raw(65536, 52428), one}},
    };
    std::uint32_t id = 100;
    for (const auto& c : cases)
        RunCase(*this, MakePlayer(id++), c);
}

// The factor is 1 + (factor - 1) * remaining / whole time, so it moves at each step and not just
// when a buff joins or ends. At half time: 1 + 1 * 32768 / 65536 = raw 98304.
TEST_F(CombineRuleTest, FlyFactorFadesToOneStepByStep)
{
    // Factor 2 over one second: 2 at the start, exactly 1.5 at half time.
    buffs().Make<Buffs::FlySpeedScale>(DFloat(1), DFloat(2))->AddEffect();
    EXPECT_EQ(bridge().flySpeedScale, DFloat(2));
    Tick(player, 32768);
    EXPECT_EQ(bridge().flySpeedScale.GetRaw(), 98304);
    Tick(player, 32768);
    EXPECT_EQ(bridge().flySpeedScale, DFloat(1));
    EXPECT_FALSE(buffs().Contains(BuffTypes::FlySpeedScale));

    // 1.5 over 0.8 s (52428) in 15 Hz steps: 1 + ((0.5 * r) / 0.8) with
    // each operation truncated, r = 52428 - 4369 k.
    buffs().Make<Buffs::FlySpeedScale>(Raw(52428), Raw(98304))->AddEffect();
    // Row 1 traced: r = 48059, half of it is 24029, divided by 52428 gives 30036, plus 65536 is
    // 95572. Twelve steps of 4369 make exactly 52428, so the last row is 1 and the buff has ended
    // in that very step.
    const std::vector<std::pair<int, std::int64_t>> table = {
        {0, 98304}, {1, 95572}, {2, 92842}, {3, 90111}, {6, 81920}, {7, 79188}, {11, 68266}, {12, 65536},
    };
    // The rows hold total steps, so each pass ticks just the difference. The table must stay in
    // ascending order, as a step already taken cannot be undone.
    int ticked = 0;
    for (const auto& [steps, raw] : table) {
        Tick(player, kStep, steps - ticked);
        ticked = steps;
        EXPECT_EQ(bridge().flySpeedScale.GetRaw(), raw) << "after " << steps << " steps";
    }
    EXPECT_FALSE(buffs().Contains(BuffTypes::FlySpeedScale));
}

TEST_F(CombineRuleTest, FlyFactorsMultiplyAndAZeroTimeContributesNothing)
{
    buffs().Make<Buffs::FlySpeedScale>(DFloat(1), DFloat(2))->AddEffect();
    buffs().Make<Buffs::FlySpeedScale>(Raw(52428), Raw(98304))->AddEffect();
    EXPECT_EQ(bridge().flySpeedScale, DFloat(3)); // 2 x 1.5
    // Both fades advance in the same step, each against its own whole time, and the product is
    // formed from the truncated factors.
    Tick(player, kStep);
    // 126703 (1 + 61167 / 1) times 95572, truncated: 184772.
    EXPECT_EQ(bridge().flySpeedScale.GetRaw(), 184772);

    // The fade divides by the whole time, so a time of zero is a case apart: the buff joins, yet
    // the product stays at 184772 instead of growing fivefold.
    buffs().Make<Buffs::FlySpeedScale>(DFloat(0), DFloat(5))->AddEffect();
    EXPECT_EQ(bridge().flySpeedScale.GetRaw(), 184772);
    // The zero-time factor ends in the next step; the others keep fading.
    Tick(player, kStep);
    EXPECT_EQ(buffs().GetBuffs(BuffTypes::FlySpeedScale, false).size(), 2u);
    // A landing ends them all at once.
    buffs().RemoveBuffs(BuffTypes::FlySpeedScale);
    EXPECT_EQ(bridge().flySpeedScale, DFloat(1));
}

// The same fade as the fly factor's, written to both axes, but its result joins the power grid's
// scale under one buff id. It therefore follows the maximum rule and not the product.
TEST_F(CombineRuleTest, StrikeAccelerationFactorFadesAndJoinsTheScales)
{
    // Factor 3 over 2 s: (3, 3), then (2, 2) with one second left, then (1, 1).
    buffs().Make<Buffs::AccSpeedScalePlayer>(DFloat(2), DFloat(3))->AddEffect();
    EXPECT_TRUE(bridge().acceleratedSpeedScale == DVector2(3, 3));
    Tick(player, kSecond);
    EXPECT_TRUE(bridge().acceleratedSpeedScale == DVector2(2, 2));
    Tick(player, kSecond);
    EXPECT_TRUE(bridge().acceleratedSpeedScale == DVector2(1, 1));
    EXPECT_FALSE(buffs().Contains(BuffTypes::AcceleratedSpeedScale));

    // 1.7 (111411) over 0.8 s: the fade formula already truncates at the
    // start (111410), then 107587 after one step.
    auto* strike = buffs().Make<Buffs::AccSpeedScalePlayer>(Raw(52428), Raw(111411));
    strike->AddEffect();
    // The excess over 1 is 45875. Times 52428 and truncated it is 36699, divided by 52428 it is
    // 45874, one raw unit less than at the outset. Multiplying before dividing is what loses it.
    EXPECT_TRUE(bridge().acceleratedSpeedScale == Raw(111410, 111410));
    Tick(player, kStep);
    EXPECT_TRUE(bridge().acceleratedSpeedScale == Raw(107587, 107587));
    // A power grid's scale joins: the larger per axis wins.
    buffs().Make<Buffs::AcceleratedSpeedScale>(DFloat(1), Raw(65536, 200000))->AddEffect();
    // x compares 107587 with 65536 and keeps the fading value; y compares 107587 with 200000 and
    // takes the grid's.
    EXPECT_TRUE(bridge().acceleratedSpeedScale == Raw(107587, 200000));
}

// Two scales of other kinds would merge, but a second strike factor does not join at all. It
// neither renews the time of the first nor raises its value: without the refusal the field would
// read (5, 5).
TEST_F(CombineRuleTest, ASecondStrikeFactorIsRefused)
{
    auto* first = buffs().Make<Buffs::AccSpeedScalePlayer>(DFloat(2), DFloat(3));
    first->AddEffect();
    Tick(player, kSecond);
    auto* second = buffs().Make<Buffs::AccSpeedScalePlayer>(DFloat(2), DFloat(5));
    second->AddEffect();
    // Read before any further Make on this manager, which would release the refused buff and leave
    // the pointer dangling.
    EXPECT_FALSE(second->isValid());
    EXPECT_EQ(buffs().collection().Count(), 1);
    EXPECT_EQ(first->RemainingTime(), DFloat(1));
    EXPECT_TRUE(bridge().acceleratedSpeedScale == DVector2(2, 2));
    EXPECT_EQ(player->timerManager.timerCount(), 1);
}

// Two ids appear twice with others in between, and one buff has a negative time, so the clear must
// cope with mixed order and with a buff that has no end of its own.
TEST_F(CombineRuleTest, ClearLeavesEveryFieldNeutral)
{
    buffs().Make<Buffs::SpeedDrag>(DFloat(1), DFloat(3))->AddEffect();
    buffs().Make<Buffs::SpeedLimitAdd>(DFloat(2), DVector2(4, 5))->AddEffect();
    buffs().Make<Buffs::SpeedDrag>(DFloat(3), DFloat(2))->AddEffect();
    buffs().Make<Buffs::FlySpeedScale>(DFloat(3), DFloat(2))->AddEffect();
    buffs().Make<Buffs::SpeedLimitAdd>(DFloat(-1), DVector2(1, 9))->AddEffect(); // never ends by itself
    ASSERT_EQ(buffs().collection().Count(), 5);
    buffs().Clear();
    EXPECT_EQ(buffs().collection().Count(), 0);
    EXPECT_EQ(bridge().speedDrag, DFloat(0));
    EXPECT_TRUE(bridge().speedLimitAdd == DVector2(0, 0));
    EXPECT_EQ(bridge().flySpeedScale, DFloat(1));
    // The manager owns nothing after a clear, so a pointer kept from Make must not be used past
    // this point.
    EXPECT_EQ(buffs().ownedCount(), 0);
    // The timers are counted after one more step, so the test asks just that the stopped ones are
    // gone by then.
    Tick(player, kStep);
    EXPECT_EQ(player->timerManager.timerCount(), 0);
}

} // namespace
