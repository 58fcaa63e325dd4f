// The straight trip of moving grounds, moving thorns and moving scene parts:
// the direction's double normalisation, the turns only after an end was
// passed, the stop at the far end without looping.
#include "PlacedSceneSupport.h"

#include "battle/elements/ElemLinearMotion.h"
#include "battle/elements/LinearTrip.h"
#include "battle/elements/MomingGround.h"
#include "battle/elements/MovingThorns.h"
#include "physics/Dynamics/World.h"

namespace placedtest {
namespace {

TEST(LinearTripDirection, IsNormalisedTwiceWithTheTruncationsOfEach)
{
    struct Row {
        DVector2 speed;
        DFloat distance;
        std::int64_t x, y;
    };
    const Row rows[] = {
        // (3, 4) once is (39321, 52428); times 10 and again: (39317, 52423).
        {DVector2(3, 4), DFloat(10), 39317, 52423},
        // A negative distance turns the direction against the speed.
        {DVector2(3, 4), DFloat(-10), -39318, -52424},
        // Along an axis both normalisations give the sign exactly.
        {DVector2(0, -3), DFloat(4), 0, -65536},
        {DVector2(2, 0), DFloat(10), 65536, 0},
    };
    for (const Row& row : rows) {
        const DVector2 d = LinearTrip::Direction(row.speed, row.distance);
        EXPECT_EQ(d.x.GetRaw(), row.x);
        EXPECT_EQ(d.y.GetRaw(), row.y);
    }
}

TEST(LinearTripStep, TurnsOnlyAfterAnEndWasPassed)
{
    KestrowPhysics::Dynamics::World world(DVector2(0, 0));
    Body* body = world.CreateBody();
    body->SetBodyType(KestrowPhysics::Dynamics::BodyType::Dynamic);
    const DVector2 speed(2, 0);
    const DFloat distance(10);
    const DVector2 direction(1, 0);
    struct Row {
        std::int64_t x; // raw position, the start at 0
        DVector2 velocity;
        bool isLoop;
        DVector2 after;
    };
    const DVector2 back(-2, 0);
    const Row rows[] = {
        {655360, speed, true, speed},                   // exactly at the far end: goes on
        {655361, speed, true, back},                    // one raw unit beyond: turns
        {655361, speed, false, DVector2::Zero()},       // without looping: stops there
        {0, back, true, back},                          // exactly at the start: goes on
        {-1, back, true, speed},                        // behind the start: out again
        {-1, DVector2::Zero(), true, DVector2::Zero()}, // a stopped body stays stopped
        {900000, DVector2(1, 0), true, DVector2(1, 0)}, // not the outward speed: homeward rule
    };
    for (const Row& row : rows) {
        body->SetPosition(DVector2(DFloat::FromRaw(row.x), DFloat(0)));
        body->SetLinearVelocity(row.velocity);
        LinearTrip::Step(*body, DVector2::Zero(), direction, speed, distance, row.isLoop);
        EXPECT_EQ(body->LinearVelocity(), row.after) << row.x;
    }
}

using MovingElements = PlacedSceneTest;

// The moving ground of the scene: speed (2, 0), distance 10, from (3000, 0).
// One physics step per step moves it 2 x raw 2184 = raw 4368.
TEST_F(MovingElements, TheMovingGroundOvershootsEachEndByUnderOneStep)
{
    Enter();
    auto* ground = Elem<MomingGround>(2);
    Body* body = BodyOf(ground);
    EXPECT_EQ(body->LinearVelocity(), DVector2(2, 0));
    EXPECT_EQ(ground->m_displacement, DVector2(1, 0));
    const DFloat start = ground->m_startPos.x;
    // 150 steps reach raw 655200 (not beyond 10); the 151st reaches 659568
    // and turns in its own tick.
    Steps(150);
    EXPECT_EQ((body->Position().x - start).GetRaw(), 655200);
    EXPECT_EQ(body->LinearVelocity(), DVector2(2, 0));
    Step();
    EXPECT_EQ((body->Position().x - start).GetRaw(), 659568);
    EXPECT_EQ(body->LinearVelocity(), DVector2(-2, 0));
    // Home in 151 steps exactly at the start (not behind it); one more.
    Steps(151);
    EXPECT_EQ(body->Position().x, start);
    EXPECT_EQ(body->LinearVelocity(), DVector2(-2, 0));
    Step();
    EXPECT_EQ((body->Position().x - start).GetRaw(), -4368);
    EXPECT_EQ(body->LinearVelocity(), DVector2(2, 0));
}

// The moving thorns: speed (0, -3), distance 4 go down 4, then back up.
TEST_F(MovingElements, MovingThornsTravelAgainstYDown)
{
    Enter();
    auto* thorns = Elem<MovingThorns>(4);
    Body* body = BodyOf(thorns);
    EXPECT_EQ(thorns->m_displacement, DVector2(0, -1));
    // raw 6552 per step; 4 = 262144: 40 steps give 262080, the 41st turns.
    Steps(40);
    EXPECT_EQ(body->LinearVelocity(), DVector2(0, -3));
    Step();
    EXPECT_EQ((thorns->m_startPos.y - body->Position().y).GetRaw(), 268632);
    EXPECT_EQ(body->LinearVelocity(), DVector2(0, 3));
}

// The moving part: speed (100, 0), distance 300, no loop: it stops in the
// first step in which it is more than 300 beyond its start, and stays.
TEST_F(MovingElements, TheMovingPartWithoutLoopStopsAtTheFarEndForGood)
{
    Enter();
    ElemLinearMotion* part = nullptr;
    for (ITick* tick : GameTicker::Instance()->Ticks())
        if (auto* found = dynamic_cast<ElemLinearMotion*>(tick))
            part = found;
    ASSERT_NE(part, nullptr);
    Body* body = part->body->body;
    // raw 218400 per step; 300 = 19660800: 90 steps stay short of it, the
    // 91st passes it by 213600 and stops there.
    Steps(90);
    EXPECT_EQ((body->Position().x - part->m_startPos.x).GetRaw(), 19656000);
    EXPECT_EQ(body->LinearVelocity(), DVector2(100, 0));
    Step();
    EXPECT_EQ((body->Position().x - part->m_startPos.x).GetRaw(), 19874400);
    EXPECT_EQ(body->LinearVelocity(), DVector2::Zero());
    const DVector2 stoppedAt = body->Position();
    Steps(20);
    EXPECT_EQ(body->Position(), stoppedAt);
}

} // namespace
} // namespace placedtest
