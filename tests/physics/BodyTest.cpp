#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestUtil.h"
#include "physics/Dynamics/Contacts/Contact.h"

namespace PhysicsTest {
namespace {

using Contacts::Contact;

TEST(Body, FirstBodyOfAWorldIsNumberZeroAndStartsStaticAwakeEnabled)
{
    World first(DVector2(0, 0));
    first.CreateBody();
    World world(DVector2(0, 0));
    Body* body = world.CreateBody();
    EXPECT_EQ(body->BodyId, 0);
    EXPECT_EQ(world.CreateBody()->BodyId, 1);
    EXPECT_EQ(body->BodyType(), BodyType::Static);
    EXPECT_TRUE(Has(body->Flags, BodyFlags::Awake));
    EXPECT_TRUE(body->Enabled());
    EXPECT_TRUE(body->SleepingAllowed());
    EXPECT_FALSE(body->InWorld);
}

TEST(Body, SettingTheSamePositionDoesNotWakeASleeper)
{
    World world(DVector2(0, 0));
    Body* body = MakeBody(world, Circle(DFloat(1)), 1, V(2, 3));
    for (int i = 0; i < 20; ++i)
        world.Step(kStep);
    ASSERT_FALSE(body->Awake());
    body->SetPosition(V(2, 3));
    EXPECT_FALSE(body->Awake());
    body->SetLinearVelocity(DVector2(0, 0)); // a zero velocity does not wake either
    EXPECT_FALSE(body->Awake());
    body->SetPosition(V(2, 4));
    EXPECT_TRUE(body->Awake());
}

TEST(Body, StaticBodyIgnoresVelocities)
{
    World world(DVector2(0, 0));
    Body* body = MakeBody(world, Circle(DFloat(1)), 1, V(0, 0), BodyType::Static);
    body->SetLinearVelocity(V(3, 4));
    body->SetAngularVelocity(DFloat(2));
    EXPECT_EQ(body->LinearVelocity(), DVector2(0, 0));
    EXPECT_EQ(body->AngularVelocity(), DFloat(0));
}

TEST(Body, HandlerSubscribedBeforeAFixtureExistsIsNotCalledForIt)
{
    World world(DVector2(0, 0));
    MakeBody(world, Box(DFloat(1), DFloat(1)), 1, V(0, 0), BodyType::Static);
    Body* body = world.CreateBody();
    Body* dummy = body;
    int early = 0, late = 0;
    Common::HandlerToken earlyToken = dummy->AddOnCollision([&](Fixture*, Fixture*, Contact*) {
        ++early;
        return true;
    });
    body->CreateFixture(Box(DFloat(1), DFloat(1)), 2, 0);
    body->SetBodyType(BodyType::Dynamic);
    body->SetPosition(V(1.5, 0));
    Common::HandlerToken lateToken = body->AddOnCollision([&](Fixture*, Fixture*, Contact*) {
        ++late;
        return true;
    });
    world.Step(kStep);
    EXPECT_EQ(early, 0);
    EXPECT_EQ(late, 1);
    body->RemoveOnCollision(lateToken);
    body->RemoveOnCollision(earlyToken);
    EXPECT_TRUE(body->FixtureList[0]->OnCollision.Empty());
}

TEST(Body, TurningStaticStopsTheBodyAndEndsItsContacts)
{
    World world(DVector2(0, 0));
    Body* body = WallAndMover(world);
    body->SetLinearVelocity(V(1, 0));
    body->SetAngularVelocity(DFloat(1));
    world.Step(kStep);
    ASSERT_EQ(world.ContactManager().ContactList.size(), 1u);
    body->SetBodyType(BodyType::Static);
    EXPECT_EQ(body->LinearVelocity(), DVector2(0, 0));
    EXPECT_EQ(body->AngularVelocity(), DFloat(0));
    EXPECT_EQ(body->ContactList, nullptr);
    world.Step(kStep);
    EXPECT_TRUE(world.ContactManager().ContactList.empty()); // two static bodies never pair
}

TEST(Body, RotationAndTransform)
{
    World world(DVector2(0, 0));
    Body* body = MakeBody(world, Box(DFloat(1), DFloat(1)), 1, V(1, 2));
    std::vector<int> kinds;
    body->OnChangePosAndRot.Add([&](DVector2, DFloat, int kind) { kinds.push_back(kind); });
    body->SetRotation(DFloat::PiOver2);
    EXPECT_EQ(body->Rotation(), DFloat::PiOver2);
    EXPECT_EQ(body->Xf.q.s, DFloat::Sin(DFloat::PiOver2));
    EXPECT_EQ(body->Position(), V(1, 2));
    EXPECT_EQ(kinds, (std::vector<int>{3, 2}));
    EXPECT_EQ(body->GetWorldPoint(V(0, 0)), V(1, 2));
}

TEST(Body, DisposeQueuesRemovalOnceAndFreesAfterTheContactRelease)
{
    World world(DVector2(0, 0));
    Body* body = WallAndMover(world);
    int removed = 0;
    world.BodyRemoved.Add([&](Body*) { ++removed; });
    world.Step(kStep);
    ASSERT_EQ(world.BodyList().size(), 2u);
    body->Dispose();
    body->Dispose();
    world.RemoveBody(body);
    world.Step(kStep);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(world.BodyList().size(), 1u);
    EXPECT_TRUE(world.ContactManager().ContactList.empty());
    EXPECT_EQ(world.PendingFreeCount(), 0u);
}

TEST(Body, RemovedBodyStaysValidUntilTheReleaseWhenTheStepStopsEarly)
{
    World world(DVector2(0, 0));
    Body* body = WallAndMover(world);
    world.Step(kStep);
    body->Dispose();
    world.Step(DFloat(0)); // queues only: the contact is destroyed, not yet released
    EXPECT_EQ(world.PendingFreeCount(), 1u);
    EXPECT_EQ(world.ContactManager().RemoveList().size(), 1u);
    world.Step(kStep);
    EXPECT_EQ(world.PendingFreeCount(), 0u);
    EXPECT_TRUE(world.ContactManager().ContactList.empty());
}

} // namespace
} // namespace PhysicsTest
