#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestUtil.h"
#include "core/Errors.h"
#include "physics/Dynamics/Contacts/Contact.h"

namespace PhysicsTest {
namespace {

using Contacts::Contact;

// A log of handler calls: "kind:selfID/otherID".
struct Log {
    std::vector<std::string> lines;
    void Add(const char* kind, const Fixture* self, const Fixture* other)
    {
        lines.push_back(std::string(kind) + ":" + std::to_string(self->ID) + "/" + std::to_string(other->ID));
    }
};

void Watch(Body* body, Log& log, bool beginResult = true)
{
    body->AddOnCollision([&log, beginResult](Fixture* self, Fixture* other, Contact*) {
        log.Add("begin", self, other);
        return beginResult;
    });
    body->AddOnStay([&log](Fixture* self, Fixture* other, Contact*) { log.Add("stay", self, other); });
    body->AddOnSeparation([&log](Fixture* self, Fixture* other) { log.Add("end", self, other); });
}

TEST(Contact, PairKeyOfTwoFixtureIds)
{
    struct Case {
        int a, b, key;
    };
    const std::vector<Case> cases = {
        {3, 5, 33}, {5, 3, 33}, {0, 0, 0}, {1, 2, 7}, {10, 10, 120}, {65536, 0, 65536},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Contact::PairKey(c.a, c.b), c.key) << c.a << "," << c.b;
}

TEST(Contact, HandlersRunInAscendingPairKeyOrder)
{
    World world(DVector2(0, 0));
    Log log;
    // Pairs with keys 33 (3, 5), 7 (1, 2) and 120 (10, 10), made in that order.
    struct Pair {
        int idA, idB;
        double x;
    };
    for (Pair p : {Pair{3, 5, 0}, Pair{1, 2, 10}, Pair{10, 10, 20}}) {
        MakeBody(world, Box(DFloat(1), DFloat(1)), p.idA, V(p.x, 0), BodyType::Static);
        Body* mover = MakeBody(world, Box(DFloat(1), DFloat(1)), p.idB, V(p.x + 1.5, 0));
        Watch(mover, log);
    }
    world.Step(kStep);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"begin:2/1", "begin:5/3", "begin:10/10"}));
    log.lines.clear();
    world.Step(kStep);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"stay:2/1", "stay:5/3", "stay:10/10"}));
}

TEST(Contact, PolygonIsFixtureAAndItsHandlerRunsFirst)
{
    World world(DVector2(0, 0));
    Log log;
    Body* circle = MakeBody(world, Circle(DFloat(1)), 1, V(0, 0));
    Body* box = MakeBody(world, Box(DFloat(1), DFloat(1)), 2, V(1.5, 0), BodyType::Static);
    Watch(circle, log);
    Watch(box, log);
    world.Step(kStep);
    ASSERT_EQ(world.ContactManager().ContactList.size(), 1u);
    Contact* c = *world.ContactManager().ContactList.begin();
    EXPECT_EQ(c->FixtureA->ID, 2);
    EXPECT_EQ(c->_type, Contacts::ContactType::PolygonAndCircle);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"begin:2/1", "begin:1/2"}));
}

TEST(Contact, RefusedBeginRunsAgainEveryStepWithoutStayOrEnd)
{
    World world(DVector2(0, 0));
    Log log;
    Body* mover = WallAndMover(world);
    Watch(mover, log, false);
    for (int i = 0; i < 3; ++i)
        world.Step(kStep);
    mover->SetPosition(V(10, 0));
    world.Step(kStep);
    world.Step(kStep);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"begin:2/1", "begin:2/1", "begin:2/1"}));
}

TEST(Contact, LastHandlersResultCountsAndMissingHandlersCountAsTrue)
{
    struct Case {
        std::vector<bool> results;
        bool touching;
    };
    const std::vector<Case> cases = {
        {{}, true}, {{true}, true}, {{false}, false}, {{true, false}, false}, {{false, true}, true},
    };
    for (const Case& c : cases) {
        World world(DVector2(0, 0));
        Body* mover = WallAndMover(world);
        for (bool r : c.results)
            mover->AddOnCollision([r](Fixture*, Fixture*, Contact*) { return r; });
        world.Step(kStep);
        ASSERT_EQ(world.ContactManager().ContactList.size(), 1u);
        EXPECT_EQ((*world.ContactManager().ContactList.begin())->IsTouching(), c.touching);
    }
}

TEST(Contact, SleepingBodiesKeepTheirContactAndRaiseNothing)
{
    World world(DVector2(0, 0));
    Log log;
    Body* mover = WallAndMover(world);
    Watch(mover, log);
    for (int i = 0; i < 20; ++i)
        world.Step(kStep);
    ASSERT_FALSE(mover->Awake());
    std::size_t calls = log.lines.size();
    for (int i = 0; i < 5; ++i)
        world.Step(kStep);
    EXPECT_EQ(log.lines.size(), calls);
    EXPECT_TRUE((*world.ContactManager().ContactList.begin())->IsTouching());
}

TEST(Contact, PartedBoxesEndTheTouchOnceAndDestroyTheContact)
{
    World world(DVector2(0, 0));
    Log log;
    Body* mover = WallAndMover(world);
    Watch(mover, log);
    world.Step(kStep);
    mover->SetPosition(V(50, 0));
    world.Step(kStep);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"begin:2/1", "end:2/1"}));
    EXPECT_TRUE(world.ContactManager().ContactList.empty());
    EXPECT_EQ(world.ContactPool.size(), 1u);
}

TEST(Contact, DisablingEndsContactsWithoutSeparationAndReenablingBeginsAgain)
{
    World world(DVector2(0, 0));
    Log log;
    Body* mover = WallAndMover(world);
    Watch(mover, log);
    world.Step(kStep);
    mover->SetEnabled(false);
    world.Step(kStep);
    EXPECT_TRUE(world.ContactManager().ContactList.empty());
    mover->SetEnabled(true);
    world.Step(kStep); // the pair search at the end of this step finds the pair
    world.Step(kStep);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"begin:2/1", "begin:2/1"}));
}

TEST(Contact, SensorReportsOverlapWithoutManifoldPoints)
{
    World world(DVector2(0, 0));
    Log log;
    MakeBody(world, Box(DFloat(1), DFloat(1)), 1, V(0, 0), BodyType::Static);
    Body* sensor = MakeBody(world, Circle(DFloat(1)), 2, V(1.5, 0));
    sensor->SetIsSensor(true);
    Watch(sensor, log);
    world.Step(kStep);
    world.Step(kStep);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"begin:2/1", "stay:2/1"}));
    Contact* c = *world.ContactManager().ContactList.begin();
    EXPECT_EQ(c->GetPenetration(), DFloat(0));
    DVector2 normal(1, 1);
    Common::FixedArray2<DVector2> points;
    c->GetWorldManifold(normal, points);
    EXPECT_EQ(normal, DVector2(0, 0));
}

TEST(Contact, WorldManifoldAndPenetrationOfTwoBoxes)
{
    World world(DVector2(0, 0));
    MakeBody(world, Box(DFloat(1), DFloat(1)), 1, V(0, 0), BodyType::Static);
    MakeBody(world, Box(DFloat(1), DFloat(1)), 2, V(1.5, 0.5));
    world.Step(kStep);
    Contact* c = *world.ContactManager().ContactList.begin();
    DVector2 normal;
    Common::FixedArray2<DVector2> points;
    c->GetWorldManifold(normal, points);
    EXPECT_EQ(normal, DVector2(1, 0));
    // Midway between the surfaces (each grown by its skin), at x = 0.75.
    EXPECT_EQ(points[0], RawDVector2(49152, -32768));
    // Half a unit of overlap, measured from A's face to B's points.
    EXPECT_EQ(c->GetPenetration(), Raw(32768));
}

// Instances of one template share fixture IDs, so two characters standing
// on one ground have contacts with equal pair keys. Both must live in the
// table, be visited in a fixed order, and be released one by one.
TEST(Contact, EqualPairKeysKeepBothContactsAndReleaseExactlyOne)
{
    World world(DVector2(0, 0));
    Log log;
    Body* ground = MakeBody(world, Box(DFloat(10), DFloat(1)), 1, V(0, 0), BodyType::Static);
    Body* first = MakeBody(world, Box(DFloat(1), DFloat(1)), 7, V(-3, 1.5));
    Body* second = MakeBody(world, Box(DFloat(1), DFloat(1)), 7, V(3, 1.5));
    std::vector<int> order;
    for (Body* b : {first, second}) {
        b->AddOnStay([&order](Fixture* self, Fixture*, Contact*) { order.push_back(self->Body()->BodyId); });
        b->SetSleepingAllowed(false);
    }
    world.Step(kStep);
    ASSERT_EQ(world.ContactManager().ContactList.size(), 2u);
    for (Contact* c : world.ContactManager().ContactList)
        EXPECT_EQ(c->GetHashCode(), Contact::PairKey(1, 7));

    world.Step(kStep);
    world.Step(kStep);
    EXPECT_EQ(order, (std::vector<int>{first->BodyId, second->BodyId, first->BodyId, second->BodyId}));

    // Ending one touch releases that contact alone.
    order.clear();
    second->SetPosition(V(40, 40));
    world.Step(kStep);
    ASSERT_EQ(world.ContactManager().ContactList.size(), 1u);
    EXPECT_EQ((*world.ContactManager().ContactList.begin())->FixtureB->Body(), first);
    world.Step(kStep);
    EXPECT_EQ(order, (std::vector<int>{first->BodyId, first->BodyId}));

    // Coming back makes a new contact beside the old one.
    second->SetPosition(V(3, 1.5));
    world.Step(kStep);
    EXPECT_EQ(world.ContactManager().ContactList.size(), 2u);
    (void)ground;
}

TEST(Contact, HandlersRunOverACopyOfTheList)
{
    World world(DVector2(0, 0));
    Body* mover = WallAndMover(world);
    Fixture* fixture = mover->FixtureList[0];
    std::vector<std::string> calls;
    Common::HandlerToken self = 0;
    self = fixture->OnStay.Add([&](Fixture* f, Fixture*, Contact*) {
        calls.push_back("self");
        f->OnStay.Remove(self); // still runs to the end of this walk
        f->OnStay.Add([&](Fixture*, Fixture*, Contact*) { calls.push_back("added"); });
    });
    fixture->OnStay.Add([&](Fixture*, Fixture*, Contact*) { calls.push_back("second"); });
    world.Step(kStep);
    world.Step(kStep);
    world.Step(kStep);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "second", "second", "added"}));
}

TEST(Contact, HandlerMayDestroyAFixture)
{
    World world(DVector2(0, 0));
    Log log;
    Body* wall = MakeBody(world, Box(DFloat(1), DFloat(1)), 1, V(0, 0), BodyType::Static);
    Body* a = MakeBody(world, Box(DFloat(1), DFloat(1)), 2, V(1.9, 0));
    Body* b = MakeBody(world, Box(DFloat(1), DFloat(1)), 3, V(-1.9, 0));
    Watch(wall, log);
    Watch(b, log);
    // a's begin handler destroys the wall's fixture: the wall's handler (A
    // of the pair) has run already, the wall's pair with b is not updated.
    a->AddOnCollision([](Fixture*, Fixture* other, Contact*) {
        other->Body()->DestroyFixture(other);
        return true;
    });
    world.Step(kStep);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"begin:1/2"}));
    EXPECT_TRUE(world.ContactManager().ContactList.empty());
    EXPECT_TRUE(wall->FixtureList.empty());
    // Freed once its contacts were released.
    EXPECT_EQ(world.PendingFreeCount(), 0u);
    world.Step(kStep);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(Contact, HandlerMayDisableItsOwnBody)
{
    World world(DVector2(0, 0));
    Log log;
    Body* wall = MakeBody(world, Box(DFloat(1), DFloat(1)), 1, V(0, 0), BodyType::Static);
    Body* mover = MakeBody(world, Box(DFloat(1), DFloat(1)), 2, V(1.9, 0));
    Watch(wall, log);
    int begins = 0;
    mover->AddOnCollision([&](Fixture* self, Fixture*, Contact*) {
        if (++begins == 1)
            self->Body()->SetEnabled(false);
        return true;
    });
    world.Step(kStep);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"begin:1/2"}));
    EXPECT_TRUE(world.ContactManager().ContactList.empty());
    EXPECT_EQ(world.ContactPool.size(), 1u); // released exactly once
    mover->SetEnabled(true);
    world.Step(kStep);
    world.Step(kStep);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"begin:1/2", "begin:1/2"}));
    EXPECT_EQ(begins, 2);
}

TEST(Contact, ErrorInAHandlerLeavesTheWorldUsable)
{
    World world(DVector2(0, 0));
    Log log;
    Body* mover = WallAndMover(world);
    bool fail = true;
    mover->AddOnCollision([&](Fixture*, Fixture*, Contact*) -> bool {
        if (fail)
            throw ArithmeticError("handler");
        return true;
    });
    EXPECT_THROW(world.Step(kStep), ArithmeticError);
    EXPECT_FALSE(world.ContactManager().Colliding());

    // Pair searches work again: a new body is paired before the next update.
    fail = false;
    Body* late = MakeBody(world, Box(DFloat(1), DFloat(1)), 4, V(-1.5, 0));
    Watch(late, log);
    world.Step(kStep);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"begin:4/1"}));
}

TEST(Contact, CircleAtAPolygonCornerKeepsTheWorldMoving)
{
    World world(DVector2(0, 0));
    Log log;
    MakeBody(world, Box(DFloat(1), DFloat(1)), 1, V(0, 0), BodyType::Static);
    // Within 1/256 unit of the corner (1, 1), at rest, so it stays there.
    Body* ball = MakeBody(world, Circle(Raw(20000)), 2, RawDVector2(65536 + 100, 65536 + 100));
    Body* runner = MakeBody(world, Box(DFloat(1), DFloat(1)), 3, V(20, 0));
    runner->SetLinearVelocity(V(1, 0));
    Watch(ball, log);
    DVector2 normal;
    ball->AddOnStay([&normal](Fixture*, Fixture*, Contact* contact) {
        Common::FixedArray2<DVector2> points;
        contact->GetWorldManifold(normal, points);
    });
    for (int i = 1; i <= 5; ++i) {
        ASSERT_NO_THROW(world.Step(kStep)) << "step " << i;
        EXPECT_EQ(runner->Position(), DVector2(DFloat(20) + Raw(2184 * i), DFloat(0)));
    }
    EXPECT_EQ(log.lines, (std::vector<std::string>{"begin:2/1", "stay:2/1", "stay:2/1", "stay:2/1", "stay:2/1"}));
    // The reference face's normal (the box's right face), from the box to the ball.
    EXPECT_EQ(normal, V(1, 0));

    ball->SetLinearVelocity(V(3, 3));
    for (int i = 0; i < 10; ++i)
        world.Step(kStep);
    EXPECT_EQ(log.lines.back(), "end:2/1");
}

TEST(Contact, WorldManifoldOfAContactWhoseFixtureWasDestroyedIsEmpty)
{
    World world(DVector2(0, 0));
    Body* wall = MakeBody(world, Box(DFloat(1), DFloat(1)), 1, V(0, 0), BodyType::Static);
    Body* mover = MakeBody(world, Box(DFloat(1), DFloat(1)), 2, V(1.5, 0));
    // The wall's handler runs first (fixture A) and destroys its own fixture;
    // the mover's handler then reads the same contact.
    wall->AddOnCollision([](Fixture* self, Fixture*, Contact*) {
        self->Body()->DestroyFixture(self);
        return true;
    });
    DVector2 normal(DFloat(7), DFloat(7));
    Common::FixedArray2<DVector2> points;
    points[0] = normal;
    DFloat penetration(7);
    int moverCalls = 0;
    mover->AddOnCollision([&](Fixture*, Fixture*, Contact* contact) {
        ++moverCalls;
        contact->GetWorldManifold(normal, points);
        penetration = contact->GetPenetration();
        return true;
    });
    // The debug view reads the world manifold after every update too.
    int preSolves = 0;
    world.ContactManager().PreSolve.Add([&](Contact* contact, const Collision::Manifold&) {
        ++preSolves;
        DVector2 n;
        Common::FixedArray2<DVector2> p;
        contact->GetWorldManifold(n, p);
        EXPECT_EQ(n, DVector2());
    });
    ASSERT_NO_THROW(world.Step(kStep));
    EXPECT_EQ(moverCalls, 1);
    EXPECT_EQ(preSolves, 1);
    EXPECT_EQ(normal, DVector2());
    EXPECT_EQ(points[0], DVector2());
    EXPECT_EQ(points[1], DVector2());
    EXPECT_EQ(penetration, DFloat(0));
    EXPECT_TRUE(wall->FixtureList.empty());
    EXPECT_TRUE(world.ContactManager().ContactList.empty());
    world.Step(kStep);
    EXPECT_EQ(moverCalls, 1);
}

// Disabling a body removes its proxies before its contacts end. An end
// handler of one of those contacts that makes a new fixture (which takes the
// freed proxy id) and runs a pair search must get the new fixture's contacts,
// although a contact of the old proxy id with the same partner still waits
// for its end.
TEST(Contact, PairSearchDuringTheEndOfADisabledBodysContactsFindsTheNewProxiesPairs)
{
    World world(DVector2(0, 0));
    Body* a = MakeBody(world, Box(DFloat(1), DFloat(1)), 1, V(0, 0));
    Body* b = MakeBody(world, Box(DFloat(1), DFloat(1)), 2, V(1.5, 0));
    MakeBody(world, Box(DFloat(1), DFloat(1)), 3, V(-1.5, 0));
    world.Step(kStep);
    ASSERT_NE(a->ContactList, nullptr);
    // The newest contact of A (with the third body) ends first.
    ASSERT_EQ(a->ContactList->Other->FixtureList.front()->ID, 3);

    Body* late = nullptr;
    world.ContactManager().EndContact.Add([&](Contact*) {
        if (late != nullptr)
            return;
        late = world.CreateBody();
        late->CreateFixture(Box(DFloat(1), DFloat(1)), 4, 0);
        late->SetBodyType(BodyType::Dynamic);
        late->SetTransformIgnoreContacts(V(1.5, 0.5), DFloat(0));
        b->SetTransform(b->Position(), b->Rotation());
    });
    a->SetEnabled(false);

    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->FixtureList.front()->Proxies[0].ProxyId, 0); // body A's old proxy id
    int withB = 0;
    for (const Contacts::ContactEdge* edge = late->ContactList; edge != nullptr; edge = edge->Next)
        withB += edge->Other == b ? 1 : 0;
    EXPECT_EQ(withB, 1);
}

} // namespace
} // namespace PhysicsTest
