/*
 * Tests one step of a crown: the pull toward an aim, the braking by drag, the end of ticking at
 * rest and the death outside the battle ground. The tests set the shared GameTimer delta and call
 * Tick directly, without a physics step, so a result comes from the crown's own arithmetic. The
 * fixture's ground runs from -100 to 100 on both axes. Expected values are often raw fixed-point
 * numbers, because rounding is part of the tested behaviour.
 */
#include "ElementSceneSupport.h"

namespace elementtest {
namespace {

// 65536 raw is 1, so Raw(32768) is a step of 0.5 s and Raw(1) is the smallest possible difference.
constexpr DFloat Raw(std::int64_t raw) { return DFloat::FromRaw(raw); }

class CrownStep : public ElementScene {
protected:
    void SetUp() override
    {
        ElementScene::SetUp();
        MakeScene(-100, -100, 100, 100);
        MakeRegistry();
    }

    // A dropped crown whose protection is over, at rest or moving.
    Crown* FreeCrown(DVector2 at, DVector2 velocity = DVector2::Zero())
    {
        // A new drop starts protected, and a protected crown brakes instead of being drawn, so the
        // pull tests need the timer stopped first.
        Crown* crown = Crown::CreateByPlayer(velocity, at);
        crown->m_protectedTimer->Stop();
        return crown;
    }

    // The delta stays in force for later Tick calls until it is set again.
    void SetStepTime(DFloat dt) { GameTimer::Instance().deltaTime = dt; }
};

struct PullCase {
    const char* name;
    Engine::Vector3 aimAt;
    DFloat pull;
    DFloat maxSpeed;
    DFloat dt;
    DVector2 expected;
};

class CrownPull : public CrownStep, public ::testing::WithParamInterface<PullCase> {};

TEST_P(CrownPull, DrawnTowardTheAimWithinTheSpeedLimit)
{
    const PullCase& c = GetParam();
    Player* aim = MakePlayer(5, c.aimAt);
    Crown* crown = FreeCrown(DVector2::Zero());
    // The aim, pull and limit are set by hand here, in place of the contact with a pick area that
    // sets them in play.
    crown->m_aim = aim;
    crown->pull = c.pull;
    crown->maxSpeed = c.maxSpeed;
    crown->RegisterTick();
    SetStepTime(c.dt);
    crown->Tick();
    EXPECT_EQ(crown->velocity().x.GetRaw(), c.expected.x.GetRaw());
    EXPECT_EQ(crown->velocity().y.GetRaw(), c.expected.y.GetRaw());
    // Magnitude() is the squared length, hence the squared limit on the right; the root is
    // SqrtMagnitude.
    EXPECT_LE(crown->velocity().Magnitude(), c.maxSpeed * c.maxSpeed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CrownPull,
    ::testing::Values(
        // (dir x 600) x 0.5.
        PullCase{"BelowTheLimit", {100, 0, 0}, DFloat(600), DFloat(1000), Raw(32768), DVector2(300, 0)},
        PullCase{"Downward", {0, -50, 0}, DFloat(600), DFloat(1000), DFloat(1), DVector2(0, -600)},
        // 150 x (100 / SqrtMagnitude): the eight-step root of 150^2 is raw
        // 9851742, the factor raw 43596, the speed raw 6539400 (99.78).
        PullCase{"AboveTheLimitIsScaledBack",
                 {100, 0, 0},
                 DFloat(150),
                 DFloat(100),
                 DFloat(1),
                 DVector2(Raw(6539400), DFloat(0))},
        // Far above the limit the eight-step root overshoots (raw 1163163109
        // for 3000): the crown ends well below the limit (raw 11076000).
        PullCase{
            "FarAboveTheLimit", {100, 0, 0}, DFloat(3000), DFloat(1000), DFloat(1), DVector2(Raw(11076000), DFloat(0))},
        // With a zero limit a drawn crown stands still.
        PullCase{"ZeroLimit", {100, 0, 0}, DFloat(600), DFloat(0), DFloat(1), DVector2(0, 0)}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(CrownStep, ADiagonalPullNeverExceedsTheLimit)
{
    Player* aim = MakePlayer(5, {70, 90, 0});
    // The starting speed is about 360.6, already above the limit of 350, so the very first tick
    // has to scale it back. It also points away from the aim in x, which the pull must turn round
    // within the 20 ticks.
    Crown* crown = FreeCrown(DVector2::Zero(), DVector2(-300, 200));
    crown->m_aim = aim;
    crown->pull = DFloat(5000);
    crown->maxSpeed = DFloat(350);
    crown->RegisterTick();
    // About 0.033 s, so a tick adds roughly 167 of speed toward the aim.
    SetStepTime(Raw(2184));
    for (int i = 0; i < 20; ++i) {
        crown->Tick();
        EXPECT_LE(crown->velocity().Magnitude(), crown->maxSpeed * crown->maxSpeed) << "tick " << i;
    }
    EXPECT_GT(crown->velocity().x, DFloat(0));
    EXPECT_GT(crown->velocity().y, DFloat(0));
}

// A protected crown and one whose aim died brake instead of being drawn.
TEST_F(CrownStep, ProtectedOrAimDeadBrakes)
{
    Constants::CrownDrag = 5;
    SetStepTime(DFloat(1));
    Player* aim = MakePlayer(5, {100, 0, 0});
    aim->isDead = true;
    Crown* orphan = FreeCrown(DVector2::Zero(), DVector2(10, 0));
    orphan->m_aim = aim;
    orphan->pull = DFloat(600);
    orphan->maxSpeed = DFloat(1000);
    orphan->Tick();
    // A dead aim is let go in the tick that finds it, and the same tick already brakes: 10 - 5 x 1
    // = 5. Had the pull still worked, x would have grown.
    EXPECT_EQ(orphan->m_aim.Get(), nullptr);
    EXPECT_EQ(orphan->velocity(), DVector2(5, 0));

    // The aim lives again, so protection is the only thing left that can keep the crown from being
    // drawn.
    aim->isDead = false;
    Crown* guarded = Crown::CreateByPlayer(DVector2(0, 10), DVector2(20, 0));
    guarded->m_aim = aim;
    guarded->pull = DFloat(600);
    guarded->maxSpeed = DFloat(1000);
    // The usual 0.5 s of protection would run out within this 1 s tick; 3 s keeps the crown
    // protected throughout it.
    guarded->m_protectedTimer->Reset(DFloat(3));
    guarded->Tick();
    // Protection suspends the pull but keeps the aim. The crown moves along y while the aim lies
    // along x, so any pull would show up as a nonzero x.
    EXPECT_EQ(guarded->m_aim.Get(), aim);
    EXPECT_EQ(guarded->velocity(), DVector2(0, 5));
}

struct DragCase {
    const char* name;
    DVector2 velocity;
    DVector2 expected;
    bool stillTicking;
};

class CrownDrag : public CrownStep, public ::testing::WithParamInterface<DragCase> {};

// v - (v.Normalized x CrownDrag) x dt, never turning the crown round; a
// crown at rest with its timers stopped stops ticking.
TEST_P(CrownDrag, BrakesByTheDragAndStopsInsteadOfReversing)
{
    const DragCase& c = GetParam();
    Constants::CrownDrag = 5;
    SetStepTime(DFloat(1));
    Crown* crown = FreeCrown(DVector2::Zero(), c.velocity);
    crown->Tick();
    EXPECT_EQ(crown->velocity(), c.expected);
    EXPECT_EQ(crown->m_isRegisterTick, c.stillTicking);
}

// With a drag of 5 and a step of 1 s a crown loses 5 of speed: 10 becomes 5 and -8 becomes -3. A
// speed of 3 would turn into -2, so it is set to zero instead. The step flag goes off in the same
// tick that brings the crown to rest.
INSTANTIATE_TEST_SUITE_P(Cases, CrownDrag,
                         ::testing::Values(DragCase{"Slows", DVector2(10, 0), DVector2(5, 0), true},
                                           DragCase{"SlowsDownward", DVector2(0, -8), DVector2(0, -3), true},
                                           DragCase{"ExactlyToRest", DVector2(-5, 0), DVector2(0, 0), false},
                                           DragCase{"WouldReverseSoStops", DVector2(3, 0), DVector2(0, 0), false},
                                           DragCase{"AtRest", DVector2(0, 0), DVector2(0, 0), false}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(CrownStep, AProtectedCrownAtRestKeepsTickingUntilItsProtectionEnds)
{
    // Half-second ticks against 1 s of protection: the first leaves 0.5 s, so the crown must go on
    // ticking for its timer although it does not move. The second ends the protection and switches
    // the step off.
    SetStepTime(Raw(32768));
    Crown* crown = Crown::CreateByPlayer(DVector2::Zero(), DVector2::Zero());
    crown->m_protectedTimer->Reset(DFloat(1));
    crown->Tick();
    EXPECT_TRUE(crown->m_isRegisterTick);
    crown->Tick();
    EXPECT_FALSE(crown->m_isRegisterTick);
}

struct BoundsCase {
    const char* name;
    DVector2 at;
    bool survives;
};

class CrownBounds : public CrownStep, public ::testing::WithParamInterface<BoundsCase> {};

// The battle ground's border is inside; one raw unit beyond it a crown dies
// (a dropped one into the pool).
TEST_P(CrownBounds, LeavingTheBattleGroundKills)
{
    const BoundsCase& c = GetParam();
    SetStepTime(Raw(2184));
    Crown* crown = FreeCrown(c.at);
    crown->Tick();
    EXPECT_EQ(crown->isVaild(), c.survives);
    // A surviving crown must not be in the pool and a dead one must be, so one comparison covers
    // both outcomes.
    EXPECT_EQ(ElemManager::Instance()->m_crownPool.Contains(crown), !c.survives);
}

// The corner case checks that the limits of both axes are inclusive at once; the four cases beyond
// the border test each side by itself, 1/65536 outside.
INSTANTIATE_TEST_SUITE_P(Cases, CrownBounds,
                         ::testing::Values(BoundsCase{"OnTheRightBorder", DVector2(100, 0), true},
                                           BoundsCase{"OnTheLowerLeftCorner", DVector2(-100, -100), true},
                                           BoundsCase{"BeyondRight", DVector2(DFloat(100) + Raw(1), DFloat(0)), false},
                                           BoundsCase{"BeyondLeft", DVector2(DFloat(-100) - Raw(1), DFloat(0)), false},
                                           BoundsCase{"BeyondTop", DVector2(DFloat(0), DFloat(100) + Raw(1)), false},
                                           BoundsCase{"BeyondBottom", DVector2(DFloat(0), DFloat(-100) - Raw(1)),
                                                      false}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// A crown outside the ground whose step flag is off waits; it dies in the
// next step in which the flag is on.
TEST_F(CrownStep, OutsideDiesOnlyWhenItsStepRuns)
{
    SetStepTime(Raw(2184));
    Crown* crown = FreeCrown(DVector2(150, 0));
    // Turns off the flag that guards the step, not the Tick call itself: the direct call below
    // still runs, but skips the bounds check.
    crown->UnRegisterTick();
    crown->Tick();
    EXPECT_TRUE(crown->isVaild());
    crown->RegisterTick();
    crown->Tick();
    EXPECT_FALSE(crown->isVaild());
}

} // namespace
} // namespace elementtest
