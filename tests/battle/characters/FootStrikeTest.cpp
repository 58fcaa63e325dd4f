// A foot strike through every part it crosses: the collision world reports
// the touch, the collision part tells foot from balloon, the player's damage
// rule takes a balloon and scores, the buffs slow both players and keep the
// victim immune for the damage interval, and a fresh life's protection keeps
// a player from hurting or being hurt.
#include "../movement/CharacterFixture.h"

#include "battle/buffs/BuffTypes.h"
#include "data/config/Constants.h"

#include <gtest/gtest.h>

namespace charactertest {
namespace {

class FootStrikeTest : public CharacterTest {
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        SelectRoomTask(1); // a score room
        saved = {Constants::BurstBalloonScore, Constants::KillPlayerScore, Constants::DamageInterval,
                 Constants::BornInvincibleTime};
        Constants::BurstBalloonScore = 10;
        Constants::KillPlayerScore = 5;
        Constants::DamageInterval = Raw(32768); // 0.5 s
        Constants::BornInvincibleTime = DFloat(3);
        striker = MakePlayer(1, DVector2(0, 600));
        victim = MakePlayer(2, DVector2(0, 205));
    }
    void TearDown() override
    {
        Constants::BurstBalloonScore = saved.burst;
        Constants::KillPlayerScore = saved.kill;
        Constants::DamageInterval = saved.interval;
        Constants::BornInvincibleTime = saved.born;
        CharacterTest::TearDown();
    }

    // The striker's feet (bottom 250) 5 units into the victim's balloons
    // (top 255), both at rest, for one physics step; then apart again.
    void Strike()
    {
        for (Player* p : {striker, victim})
            BodyOf(p)->SetLinearVelocity(DVector2());
        BodyOf(victim)->SetPosition(DVector2(0, 205));
        BodyOf(striker)->SetPosition(DVector2(0, 300));
        PhysicsStep();
        BodyOf(striker)->SetPosition(DVector2(0, 600));
        PhysicsStep();
    }
    // Steps of 0.05 s for both players: their timers run.
    void Steps(int n)
    {
        for (int i = 0; i < n; ++i) {
            GameTimer::Instance().UpdateTime(Raw(kDt));
            striker->Tick();
            victim->Tick();
        }
    }

    struct Saved {
        int burst;
        int kill;
        DFloat interval;
        DFloat born;
    } saved{};
    Player* striker = nullptr;
    Player* victim = nullptr;
};

TEST_F(FootStrikeTest, TheBalloonOwnerLosesOneTheStrikerScoresAndBothSlowDown)
{
    Strike();
    EXPECT_EQ(victim->hp(), 2);
    EXPECT_EQ(striker->hp(), 3) << "the foot's owner is not hurt";
    EXPECT_EQ(striker->score(), 10);
    EXPECT_EQ(striker->breakCount(), 1);
    EXPECT_EQ(striker->lifeBreakCount, 1);
    EXPECT_EQ(striker->killCount(), 0);
    EXPECT_EQ(victim->killer, nullptr);
    EXPECT_TRUE(victim->bridgeData.isDamageImmune);
    EXPECT_TRUE(victim->buffManager.Contains(BuffTypes::DamageImmune));
    EXPECT_FALSE(striker->buffManager.Contains(BuffTypes::DamageImmune));
    // Both carry the slow-down at its full factor.
    for (Player* p : {striker, victim}) {
        EXPECT_TRUE(p->buffManager.Contains(BuffTypes::AcceleratedSpeedScale, SubBuffTypes::AccSpeedScale_Player));
        EXPECT_EQ(p->bridgeData.acceleratedSpeedScale, RawV(32768, 32768)) << p->id;
    }
}

TEST_F(FootStrikeTest, AStrikeWithinTheDamageIntervalDoesNothing)
{
    Strike();
    ASSERT_EQ(victim->hp(), 2);
    // Ten steps of raw 3276 leave 8 raw units of the 0.5 s immunity.
    Steps(10);
    Strike();
    EXPECT_EQ(victim->hp(), 2);
    EXPECT_EQ(striker->score(), 10);
    EXPECT_EQ(striker->breakCount(), 1);
    // The eleventh ends it; the next strike lands.
    Steps(1);
    EXPECT_FALSE(victim->bridgeData.isDamageImmune);
    Strike();
    EXPECT_EQ(victim->hp(), 1);
    EXPECT_EQ(striker->score(), 20);
}

TEST_F(FootStrikeTest, TheLastBalloonKillsAndTheKillScores)
{
    victim->SetHp(1);
    Strike();
    EXPECT_EQ(victim->hp(), 0);
    EXPECT_TRUE(victim->isDead);
    EXPECT_EQ(victim->killer, striker);
    EXPECT_EQ(striker->killCount(), 1);
    EXPECT_EQ(striker->score(), 10 + 5);
    // Death ended the victim's buffs (its immunity too) and stopped its
    // body; the strike's slow-down comes after the hurt, so the dead victim
    // holds it.
    ASSERT_EQ(victim->buffManager.collection().Count(), 1);
    EXPECT_EQ(victim->buffManager.collection()[0]->id(), BuffTypes::AcceleratedSpeedScale);
    EXPECT_FALSE(victim->bridgeData.isDamageImmune);
    EXPECT_FALSE(BodyOf(victim)->Enabled());
}

TEST_F(FootStrikeTest, AFreshLifeNeitherHurtsNorIsHurt)
{
    striker->Reset();
    EXPECT_TRUE(striker->bridgeData.isProtected);
    EXPECT_TRUE(striker->bridgeData.isDamageless);
    Strike();
    EXPECT_EQ(victim->hp(), 3) << "a protected striker bursts nothing";
    EXPECT_EQ(striker->score(), 0);

    std::swap(striker, victim);
    Strike();
    EXPECT_EQ(victim->hp(), 3) << "a protected player loses nothing";
    // The protection lasts its 3 s: after 60 steps it is over.
    Steps(59);
    EXPECT_TRUE(victim->bridgeData.isProtected);
    Steps(2);
    EXPECT_FALSE(victim->bridgeData.isProtected);
    EXPECT_FALSE(victim->bridgeData.isDamageImmune);
    Strike();
    EXPECT_EQ(victim->hp(), 2);
}

} // namespace
} // namespace charactertest
