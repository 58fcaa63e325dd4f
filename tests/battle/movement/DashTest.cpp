// The dive energy: refill from empty, drain, the end of a dive, the
// cool-down and the energy rate.
#include "CharacterFixture.h"

#include <gtest/gtest.h>

namespace charactertest {
namespace {

// 0.1 s truncated.
constexpr std::int64_t kTenth = 6553;

// Drives the player's Dash by hand: Step moves the clock and ticks the dash alone, without physics
// or Movement. At a step of raw 6553 a rate of 10 per second moves the energy by raw 65530, which
// is 6 units short of a whole 1.0.
class DashTest : public CharacterTest {
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        player = MakePlayer(1, DVector2(0, 0));
        dash = &player->dashState;
        // The constructor's settings.
        dash->maxEnergy = DFloat(20);
        // Assigned after MakePlayer, whose initialization would otherwise have the last word on
        // these values.
        dash->increasePerSecond = DFloat(10);
        dash->reducePerSecond = DFloat(10);
        dash->cooldownTime = DFloat(2);
        GameTimer::Instance().deltaTime = Raw(kTenth);
    }
    // The battle clock moves on by one step, then the dash ticks.
    void Step()
    {
        GameTimer& timer = GameTimer::Instance();
        // The clock moves before the tick, so a dive that ends in this step stamps cdStartTime
        // with the new time.
        timer.gameTime = timer.gameTime + timer.deltaTime;
        dash->Tick();
    }
    void HoldDown(bool held) { player->comRef.inputHandle->curInput().SetDown(held); }
    bool DiveEffectPlays() const { return player->comRef.playerEffect->IsPlaying(PlayerEffect::Ani::Down); }

    Player* player = nullptr;
    Dash* dash = nullptr;
};

TEST_F(DashTest, InitializeReadsTheDashKeys)
{
    // The expected values come from the defaults file and differ from the round ones in SetUp,
    // apart from the cool-down.
    dash->Initialize(player);
    EXPECT_EQ(dash->maxEnergy, DFloat(100));
    EXPECT_EQ(dash->increasePerSecond, DFloat(25));
    EXPECT_EQ(dash->reducePerSecond, DFloat(60));
    EXPECT_EQ(dash->cooldownTime, DFloat(2));
    EXPECT_EQ(dash->currentEnergy, DFloat(0)) << "a new player starts empty";
    // A start 100 s in the past puts the end of the 2 s cool-down at -98, so a new player refills
    // from the first step.
    EXPECT_EQ(dash->cdStartTime, DFloat(-100));
}

TEST_F(DashTest, ANewPlayerFillsUpInTwentyOneStepsTheLastOneClamped)
{
    // Twenty steps reach raw 1310600, still 120 short of the maximum of 20, which is raw 1310720.
    for (int step = 1; step <= 20; ++step) {
        Step();
        EXPECT_EQ(dash->currentEnergy, Raw(step * 65530)) << "step " << step;
    }
    // One more step would give raw 1376130; the energy is cut to the maximum and stays there in
    // the step after.
    Step();
    EXPECT_EQ(dash->currentEnergy, Raw(1310720));
    Step();
    EXPECT_EQ(dash->currentEnergy, Raw(1310720));
}

TEST_F(DashTest, ADiveOnLittleEnergyStartsAndEndsInTheNextStep)
{
    // Half a unit of energy, less than the raw 65530 that one step drains.
    dash->currentEnergy = Raw(32768);
    dash->cdStartTime = GameTimer::Instance().gameTime; // cooling down: no refill
    HoldDown(true);
    Step();
    EXPECT_TRUE(dash->InUsing());
    EXPECT_TRUE(player->IsInDashState());
    EXPECT_TRUE(DiveEffectPlays());
    EXPECT_EQ(dash->currentEnergy, Raw(32768)) << "the drain starts in the next step";

    // 32768 - 65530 would be negative, so the energy stops at 0. The dive ends although the button
    // is still held, and the cool-down starts at this step's time.
    Step();
    EXPECT_FALSE(dash->InUsing());
    EXPECT_EQ(dash->currentEnergy, DFloat(0));
    EXPECT_EQ(dash->cdStartTime, GameTimer::Instance().gameTime);
    EXPECT_FALSE(DiveEffectPlays());
}

TEST_F(DashTest, DrainWhileDivingAndEndOnRelease)
{
    dash->currentEnergy = DFloat(20);
    HoldDown(true);
    Step(); // starts (full: no refill)
    Step();
    Step();
    EXPECT_TRUE(dash->InUsing());
    // Three steps have passed but only two drained, since the step that starts the dive takes
    // nothing.
    EXPECT_EQ(dash->currentEnergy, Raw(1310720 - 2 * 65530));
    HoldDown(false);
    Step();
    EXPECT_FALSE(dash->InUsing());
    EXPECT_EQ(dash->currentEnergy, Raw(1310720 - 3 * 65530)) << "the last step still drains";
}

TEST_F(DashTest, LandingEndsTheDive)
{
    dash->currentEnergy = DFloat(20);
    HoldDown(true);
    Step();
    ASSERT_TRUE(dash->InUsing());
    // Contact with a ground is enough to end the dive; the button stays held and energy is left.
    player->isOnGround = true;
    Step();
    EXPECT_FALSE(dash->InUsing());
}

TEST_F(DashTest, HoldingDownOnAGroundOrLockedNeverStartsADive)
{
    dash->currentEnergy = DFloat(20);
    HoldDown(true);
    player->isOnGround = true;
    Step();
    EXPECT_FALSE(dash->InUsing());
    EXPECT_FALSE(dash->CanDash());
    // Back in the air with energy and the button held, so the input lock alone must prevent the
    // dive.
    player->isOnGround = false;
    player->comRef.inputHandle->curInput().isForbidInput = true;
    Step();
    EXPECT_FALSE(dash->InUsing());
}

TEST_F(DashTest, TheRefillWaitsForTheCoolDownStrictly)
{
    // Released at t = 5 s.
    dash->currentEnergy = DFloat(10);
    // The dive is set directly and the button is not held, so the next step drains once and ends
    // it.
    dash->inUsing = true;
    // One step is taken off because Step adds it back before the tick, which puts the tick at
    // exactly 5 s.
    GameTimer::Instance().gameTime = DFloat(5) - Raw(kTenth);
    Step();
    ASSERT_FALSE(dash->InUsing());
    ASSERT_EQ(dash->cdStartTime, DFloat(5));
    const DFloat drained = dash->currentEnergy;
    // t = 7 exactly: 5 + 2 < 7 does not hold.
    GameTimer::Instance().gameTime = DFloat(7) - Raw(kTenth);
    Step();
    EXPECT_EQ(dash->currentEnergy, drained);
    // One raw unit later the refill runs.
    GameTimer::Instance().gameTime = DFloat(7) + Raw(1) - Raw(kTenth);
    Step();
    EXPECT_EQ(dash->currentEnergy, drained + Raw(65530));
}

TEST_F(DashTest, EnergyRate)
{
    struct Case {
        std::int64_t energy, max;
        float rate;
    };
    const Case cases[] = {
        {655360, 1310720, 0.5f},  {65536, 196608, 21845.0f / 65536.0f}, // 1/3 truncated to raw 21845
        {1310720, 1310720, 1.0f}, {0, 0, 0.0f}, // no full energy: an empty bar, not a division by zero
        {65536, 0, 0.0f},
    };
    // The rates can be compared exactly: 0.5, 1 and 21845 / 65536 all have an exact float form.
    for (const Case& c : cases) {
        dash->currentEnergy = Raw(c.energy);
        dash->maxEnergy = Raw(c.max);
        EXPECT_EQ(dash->GetEnergyRate(), c.rate) << c.energy << " / " << c.max;
    }
    // The last case left energy 1 with a maximum of 0, so the player's own getter must also give
    // 0.
    EXPECT_EQ(player->GetDashEnergyRate(), 0.0f);
}

TEST_F(DashTest, ZeroMaximumEnergyNeverDives)
{
    // The cool-down is long over, yet the cap of 0 keeps the refill from adding anything, so there
    // is no energy to dive on.
    dash->maxEnergy = DFloat(0);
    HoldDown(true);
    for (int i = 0; i < 5; ++i)
        Step();
    EXPECT_FALSE(dash->InUsing());
    EXPECT_EQ(dash->currentEnergy, DFloat(0));
}

} // namespace
} // namespace charactertest
