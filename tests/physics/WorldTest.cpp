/*
 * Checks the World class one rule at a time: how bodies move, fall asleep, form islands, enter and
 * leave through queues, answer queries and report contacts. Every test builds its own World with a
 * zero vector as the constructor's first argument, so a body moves only if it is given a velocity.
 * Time advances through Step, and results are often compared as exact raw fixed-point values, so a
 * change in rounding or in processing order shows up here. Raw values have 16 fractional bits:
 * 65536 is 1, and kStep is 2184, about 1/30 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsTestUtil.h"
#include "physics/Dynamics/Contacts/Contact.h"

namespace PhysicsTest {
namespace {

// A speed of 65536 raw times a step of 2184 raw, shifted back by 16 bits, gives exactly 2184. The
// second step adds the same amount again, so nothing may damp the motion.
TEST(World, VelocityOfOneUnitMovesExactlyOneStepLength)
{
    World world(DVector2(0, 0));
    Body* body = MakeBody(world, Circle(DFloat(1)), 1, V(0, 0));
    body->SetLinearVelocity(V(1, 0));
    body->SetAngularVelocity(DFloat(1));
    world.Step(kStep);
    EXPECT_EQ(body->Position(), RawDVector2(2184, 0));
    EXPECT_EQ(body->Rotation().GetRaw(), 2184);
    world.Step(kStep);
    EXPECT_EQ(body->Position(), RawDVector2(4368, 0));
}

// SleepTime grows by one kStep per slow step. After 15 steps it is 32760, just short of half a
// second (32768), and the body is awake; the sixteenth step takes it to 34944 and past the limit.
TEST(World, StillBodySleepsInTheSixteenthStep)
{
    World world(DVector2(0, 0));
    Body* body = MakeBody(world, Circle(DFloat(1)), 1, V(0, 0));
    body->SetLinearVelocity(RawDVector2(100, 0)); // v . v truncates to 0: below the tolerance
    for (int step = 1; step <= 15; ++step) {
        world.Step(kStep);
        ASSERT_TRUE(body->Awake()) << step;
    }
    EXPECT_EQ(body->SleepTime.GetRaw(), 15 * 2184);
    world.Step(kStep);
    EXPECT_FALSE(body->Awake());
    // Falling asleep must also clear the leftover speed of 100 raw units, or it would still be
    // there on waking.
    EXPECT_EQ(body->LinearVelocity(), DVector2(0, 0));
}

TEST(World, SleepTolerancesDecideWhetherTheClockRuns)
{
    struct Case {
        DVector2 v;
        DFloat w;
        bool sleeps;
    };
    // The cases come in pairs on either side of a limit. The square is truncated: 3930 * 3930 /
    // 65536 = 235.7 becomes 235, and 3940 gives 236.9, which becomes 236.
    const std::vector<Case> cases = {
        {RawDVector2(3930, 0), Raw(0), true},  // v . v = 235: not above LinTolSqr
        {RawDVector2(3940, 0), Raw(0), false}, // v . v = 236
        {RawDVector2(0, 0), Raw(2287), true},  // |w| compared with 2287, not its square
        {RawDVector2(0, 0), Raw(2288), false},
    };
    for (const Case& c : cases) {
        World world(DVector2(0, 0));
        Body* body = MakeBody(world, Circle(DFloat(1)), 1, V(0, 0));
        body->SetLinearVelocity(c.v);
        body->SetAngularVelocity(c.w);
        // Sixteen is the smallest number of steps after which a slow body sleeps, so one that is
        // too fast must not have started its clock.
        for (int i = 0; i < 16; ++i)
            world.Step(kStep);
        EXPECT_EQ(!body->Awake(), c.sleeps) << c.v.x.GetRaw() << " " << c.w.GetRaw();
    }
}

// Boxes take half extents, so those at 0 and 1.5 overlap by 0.5 and share an island, while the one
// at 10 touches neither. Thirty steps are well past the sixteen a lone body needs.
TEST(World, BodyThatMayNotSleepKeepsItsWholeIslandAwake)
{
    World world(DVector2(0, 0));
    Body* restless = MakeBody(world, Box(DFloat(1), DFloat(1)), 1, V(0, 0));
    Body* neighbour = MakeBody(world, Box(DFloat(1), DFloat(1)), 2, V(1.5, 0));
    Body* alone = MakeBody(world, Box(DFloat(1), DFloat(1)), 3, V(10, 0));
    restless->SetSleepingAllowed(false);
    for (int i = 0; i < 30; ++i)
        world.Step(kStep);
    EXPECT_TRUE(restless->Awake());
    EXPECT_TRUE(neighbour->Awake());
    EXPECT_FALSE(alone->Awake());
}

TEST(World, SensorAndStaticBodiesDoNotJoinIslands)
{
    World world(DVector2(0, 0));
    // restless touches a sensor body: separate islands.
    Body* restless = MakeBody(world, Box(DFloat(1), DFloat(1)), 1, V(0, 0));
    Body* sensed = MakeBody(world, Box(DFloat(1), DFloat(1)), 2, V(1.5, 0));
    sensed->SetIsSensor(true);
    restless->SetSleepingAllowed(false);
    // A static ground under two bodies that do not touch each other.
    MakeBody(world, Box(DFloat(10), DFloat(1)), 3, V(0, 10), BodyType::Static);
    // These boxes reach down to y = 10.5 and the ground up to y = 11, so both touch it. If the
    // static body linked them, the restless left one would keep the right one awake too.
    Body* left = MakeBody(world, Box(DFloat(1), DFloat(1)), 4, V(-5, 11.5));
    Body* right = MakeBody(world, Box(DFloat(1), DFloat(1)), 5, V(5, 11.5));
    left->SetSleepingAllowed(false);
    for (int i = 0; i < 30; ++i)
        world.Step(kStep);
    EXPECT_TRUE(restless->Awake());
    EXPECT_FALSE(sensed->Awake());
    EXPECT_TRUE(left->Awake());
    EXPECT_FALSE(right->Awake());
}

TEST(World, IslandsAreSeededFromTheLastBody)
{
    World world(DVector2(0, 0));
    Body* first = MakeBody(world, Box(DFloat(1), DFloat(1)), 1, V(0, 0));
    Body* second = MakeBody(world, Box(DFloat(1), DFloat(1)), 2, V(1.5, 0));
    world.Step(kStep); // pairs found at the end of the step
    world.Step(kStep);
    // The overlapping boxes form one island. It starts from the body added last, so the second
    // gets index 0 and the first follows when the contact is traversed.
    EXPECT_EQ(second->IslandIndex, 0);
    EXPECT_EQ(first->IslandIndex, 1);
}

TEST(World, QueuesAreProcessedAdditionFirstAndOnce)
{
    World world(DVector2(0, 0));
    std::vector<std::string> log;
    world.BodyAdded.Add([&](Body* b) { log.push_back("add" + std::to_string(b->BodyId)); });
    world.BodyRemoved.Add([&](Body* b) { log.push_back("remove" + std::to_string(b->BodyId)); });
    Body* a = world.CreateBody();
    Body* b = world.CreateBody();
    world.AddBody(a); // queued already: no effect
    // Disposing only queues the removal. Since additions run first, b still enters the world and
    // is reported as added before it is removed in the same step.
    b->Dispose();
    world.Step(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"add0", "add1", "remove1"}));
    EXPECT_EQ(world.BodyList(), (std::vector<Body*>{a}));
    EXPECT_TRUE(a->InWorld);
}

// The extra body proves that the queues ran. The unchanged position, the silent event and the
// single contact left from the first full step prove that nothing after them did.
TEST(World, StepOfZeroAndDisabledWorldOnlyProcessTheQueues)
{
    for (bool disabled : {false, true}) {
        World world(DVector2(0, 0));
        Body* body = WallAndMover(world);
        world.Step(kStep);
        body->SetLinearVelocity(V(1, 0));
        int finished = 0;
        world.OnCollisionFinished.Add([&] { ++finished; });
        Body* late = world.CreateBody();
        world.Enabled = !disabled;
        world.Step(disabled ? kStep : DFloat(0));
        EXPECT_EQ(body->Position(), V(1.5, 0));
        EXPECT_EQ(finished, 0);
        EXPECT_TRUE(late->InWorld);
        EXPECT_EQ(world.ContactManager().ContactList.size(), 1u);
    }
}

TEST(World, CollisionFinishedComesAfterTheHandlersAndBeforeTheMove)
{
    World world(DVector2(0, 0));
    Body* body = WallAndMover(world);
    body->SetLinearVelocity(V(1, 0));
    std::vector<std::string> log;
    body->AddOnCollision([&](Fixture*, Fixture*, Contacts::Contact*) {
        log.push_back("begin");
        return true;
    });
    // The logged x is the position while the event runs: 98304 / 65536 = 1.5, the starting point.
    // If the body moved first, the number would be larger.
    world.OnCollisionFinished.Add([&] { log.push_back("finished at " + std::to_string(body->Position().x.GetRaw())); });
    world.Step(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "finished at 98304"}));
}

TEST(World, QueriesFindFixtures)
{
    World world(DVector2(0, 0));
    Body* box = MakeBody(world, Box(DFloat(1), DFloat(1)), 1, V(0, 0), BodyType::Static);
    MakeBody(world, Circle(DFloat(1)), 2, V(5, 0), BodyType::Static);
    EXPECT_EQ(world.TestPoint(V(0.5, 0.5)), box->FixtureList[0]);
    EXPECT_EQ(world.TestPoint(V(3, 0)), nullptr);
    EXPECT_EQ(world.TestPointAll(V(5, 0.5)).size(), 1u);
    int found = 0;
    // Returning true continues the query, so with two fixtures the limit of 10 is never reached.
    world.QueryAABB([&](Fixture*) { return ++found < 10; }, Collision::AABB(V(-10, -10), V(10, 10)));
    EXPECT_EQ(found, 2);

    std::vector<int> hits;
    world.RayCast(
        [&](Fixture* f, const DVector2& point, const DVector2& normal, DFloat) {
            hits.push_back(f->ID);
            if (f->ID == 1) {
                EXPECT_EQ(normal, DVector2(-1, 0));
                EXPECT_NEAR(static_cast<double>(point.x), -1.0, 0.001); // the outline, without the skin
            }
            // A fraction of 1 keeps the ray at full length, so the circle behind the box is
            // reported too.
            return DFloat(1);
        },
        V(-5, 0.1), V(10, 0.1));
    // Hits may arrive in any order, so they are sorted before the comparison.
    std::sort(hits.begin(), hits.end());
    EXPECT_EQ(hits, (std::vector<int>{1, 2}));
}

TEST(World, ClearRemovesEveryBody)
{
    World world(DVector2(0, 0));
    for (int i = 0; i < 5; ++i)
        MakeBody(world, Circle(DFloat(1)), i, V(i * 1.5, 0));
    world.Step(kStep);
    ASSERT_EQ(world.BodyList().size(), 5u);
    std::vector<int> removed;
    world.BodyRemoved.Add([&](Body* b) { removed.push_back(b->BodyId); });
    // Bodies are removed from last to first, as the ids 4 to 0 show. The Step afterwards runs on
    // the emptied world, where leftover contacts would cause trouble.
    world.Clear();
    EXPECT_TRUE(world.BodyList().empty());
    EXPECT_EQ(removed, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(world.ProxyCount(), 0);
    world.Step(kStep);
}

} // namespace
TEST(World, QuadTreeBroadPhaseFindsTheSameContactsAsTheDynamicTree)
{
    // A mover sweeping across three static boxes: both broad phases must
    // report the same begin and end events in the same steps.
    auto run = [](World& world) {
        std::vector<std::string> events;
        for (int i = 0; i < 3; ++i)
            MakeBody(world, Box(DFloat(1), DFloat(1)), 10 + i, V(4.0 * i, 0), BodyType::Static);
        Body* mover = MakeBody(world, Circle(DFloat(1)), 1, V(-3, 0));
        mover->SetLinearVelocity(V(6, 0));
        int step = 0;
        mover->AddOnCollision([&](Fixture*, Fixture* other, Contacts::Contact*) {
            events.push_back("begin " + std::to_string(other->ID) + " @" + std::to_string(step));
            return true;
        });
        mover->AddOnSeparation([&](Fixture*, Fixture* other) {
            events.push_back("end " + std::to_string(other->ID) + " @" + std::to_string(step));
        });
        // Unhindered, the mover covers about 0.2 per step, so 90 steps take it from x = -3 to
        // about 15, beyond the last box, which ends at 9. The handlers capture step by reference
        // and so log the current one.
        for (step = 0; step < 90; ++step)
            world.Step(kStep);
        return events;
    };
    World tree(DVector2(0, 0));
    World quad(DVector2(0, 0), Collision::AABB(V(-64, -64), V(64, 64)));
    const auto expected = run(tree);
    // One begin and one end for each of the three boxes. Checking the count keeps two empty logs
    // from passing as equal.
    EXPECT_EQ(expected.size(), 6u);
    EXPECT_EQ(run(quad), expected);
}

} // namespace PhysicsTest
