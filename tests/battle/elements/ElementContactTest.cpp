/*
 * Tests two static helpers of Element against a real physics world: the velocity and position
 * change on a bounce, and the direction of a contact normal. The bounce cases form a table run
 * through one parameterised test, which calls the helper directly and never steps the world, so
 * the results come from that call alone. The normal test instead registers collision handlers on
 * two overlapping bodies, runs one step and checks what the handlers collected.
 */
#include "ElementSceneSupport.h"

#include "physics/Dynamics/Contacts/Contact.h"
#include "physics/Dynamics/World.h"

namespace elementtest {
namespace {

struct BounceCase {
    // Becomes the suffix of the gtest name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    DVector2 velocity;
    DVector2 normal;
    DFloat elasticity;
    DFloat penetration;
    DVector2 expectedVelocity;
    DVector2 expectedPosition; // from (0, 0)
};

class Bounce : public ElementScene, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(Bounce, RevertCollision)
{
    const BounceCase& c = GetParam();
    MakeScene();
    Body* body = KRWorldComponent::PhysicsWorld().CreateBody();
    body->SetBodyType(BodyType::Dynamic);
    body->SetLinearVelocity(c.velocity);
    // relSpeed has no effect.
    Element::revertCollision(body, c.normal, DVector2(DFloat(123), DFloat(-45)), c.penetration, c.elasticity);
    // Raw values pin the rounding too: the first case expects 524280, eight units short of 8.0
    // (524288), because 52428 is slightly under 0.8 x 65536.
    EXPECT_EQ(body->LinearVelocity().x.GetRaw(), c.expectedVelocity.x.GetRaw());
    EXPECT_EQ(body->LinearVelocity().y.GetRaw(), c.expectedVelocity.y.GetRaw());
    EXPECT_EQ(body->Position().x.GetRaw(), c.expectedPosition.x.GetRaw());
    EXPECT_EQ(body->Position().y.GetRaw(), c.expectedPosition.y.GetRaw());
}

// One whole unit is 65536 raw, so Raw(131073) is the smallest value above 2.
constexpr DFloat Raw(std::int64_t raw) { return DFloat::FromRaw(raw); }

// With d = velocity . normal, only a negative d changes the velocity, by normal x |d| x (1 +
// elasticity). For (3, -4) on (0, 1), d is -4: elasticity 1 adds 8 to y, giving 4, and elasticity
// 0 adds 4, giving 0.
INSTANTIATE_TEST_SUITE_P(Cases, Bounce,
                         ::testing::Values(
                             // |d| x (1 + 0.8) = 10 x raw 117964 = raw 1179640, then + (-10).
                             BounceCase{"IntoTheNormalBouncesBack", DVector2(0, -10), DVector2(0, 1), Raw(52428),
                                        DFloat(0), DVector2(DFloat(0), Raw(524280)), DVector2(0, 0)},
                             BounceCase{"AwayFromTheNormalIsLeftAlone", DVector2(0, 10), DVector2(0, 1), Raw(52428),
                                        DFloat(0), DVector2(0, 10), DVector2(0, 0)},
                             BounceCase{"AlongTheSurfaceIsLeftAlone", DVector2(7, 0), DVector2(0, 1), DFloat(1),
                                        DFloat(0), DVector2(7, 0), DVector2(0, 0)},
                             BounceCase{"ElasticityOneMirrors", DVector2(3, -4), DVector2(0, 1), DFloat(1), DFloat(0),
                                        DVector2(3, 4), DVector2(0, 0)},
                             BounceCase{"ElasticityZeroRemovesTheNormalPart", DVector2(3, -4), DVector2(0, 1),
                                        DFloat(0), DFloat(0), DVector2(3, 0), DVector2(0, 0)},
                             // Exactly the limit does not move the body ...
                             BounceCase{"PenetrationOfTwoStays", DVector2(0, 0), DVector2(0, 1), DFloat(1), DFloat(2),
                                        DVector2(0, 0), DVector2(0, 0)},
                             // ... one raw unit more pushes it out by (normal x p) x raw 19660.
                             BounceCase{"PenetrationAboveTwoPushesOut", DVector2(0, 0), DVector2(0, 1), DFloat(1),
                                        Raw(131073), DVector2(0, 0), DVector2(DFloat(0), Raw(39320))},
                             BounceCase{"PushOutAlongANegativeNormal", DVector2(5, 0), DVector2(-1, 0), DFloat(1),
                                        DFloat(10), DVector2(-5, 0), DVector2(Raw(-196600), DFloat(0))}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// The normal points from the other body toward the fixture asked about,
// whichever of the two is the contact's fixture A.
TEST_F(ElementScene, GetNormalPointsTowardSelf)
{
    // Has to come first, since MakeBox parents the floor to ground, which is null until then.
    MakeScene();
    KRBodyComponent* floor = MakeBox("Floor", "Ground", Engine::Vector3(0, 0, 0), Engine::Vector2(200, 20), 1);
    Engine::GameObject* ball = Engine::GameObject::Create("Ball");
    // Centre 15 less radius 10 puts the ball's lowest point at y = 5, inside the floor, so the
    // first step already finds the contact.
    ball->transform()->SetPosition(Engine::Vector3(0, 15, 0));
    ball->AddComponent<KRBodyComponent>();
    ball->AddComponent<KRCircleComponent>()->Radius = 10;
    Body* ballBody = BodyOf(ball->GetComponent<KRBodyComponent>());
    std::vector<DVector2> fromBall;
    std::vector<DVector2> fromFloor;
    // Both handlers capture local vectors by reference, so the world must not be stepped after
    // this test returns.
    ballBody->AddOnCollision([&](Fixture* self, Fixture* other, KestrowPhysics::Dynamics::Contacts::Contact* c) {
        fromBall.push_back(Element::getNormal(self, other, c));
        return true;
    });
    BodyOf(floor)->AddOnCollision([&](Fixture* self, Fixture* other, KestrowPhysics::Dynamics::Contacts::Contact* c) {
        fromFloor.push_back(Element::getNormal(self, other, c));
        return true;
    });
    Step();
    // Asserted, not expected, because indexing an empty vector below would be undefined.
    ASSERT_EQ(fromBall.size(), 1u);
    ASSERT_EQ(fromFloor.size(), 1u);
    // Both handlers see the same contact, so self is fixture A in one and fixture B in the other,
    // and the two results must be opposite.
    EXPECT_EQ(fromBall[0], DVector2(0, 1));
    EXPECT_EQ(fromFloor[0], DVector2(0, -1));
}

} // namespace
} // namespace elementtest
