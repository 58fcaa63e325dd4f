/*
 * Checks how a body component gathers the shapes on its object and descendants into one physics
 * body with fixtures. Apart from the box corner and scene loader tests, objects are built with
 * MakeBody and AddShape, and the set-up then runs inside Frame or on a PhysicsBody call, so
 * whatever it reads has to be assigned before that point. Later tests cover the edges of a body's
 * life: destroyed before set-up, outliving its world, or set up with no world at all.
 */
#include "PhysicsSceneSupport.h"

#include <cmath>

#include "physics/Collision/Shapes/PolygonShape.h"

namespace PhysicsSceneTest {
namespace {

using KestrowPhysics::Common::UserObject;

// The corners are four points in the order GetVertices must return them: lower left first, then
// counter-clockwise, as seen before any turn. A tolerance of 0 demands an exact match, and only
// the turned case allows 0.005.
struct BoxCase {
    const char* name;
    Engine::Vector2 center;
    Engine::Vector2 size;
    int degree;
    std::vector<Engine::Vector2> corners;
    float tolerance;
};

// googletest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class BoxCornerTest : public PhysicsSceneFixture, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxCornerTest, CornersInOrder)
{
    const BoxCase& c = GetParam();
    KRBoxComponent* box = Engine::GameObject::Create("Box")->AddComponent<KRBoxComponent>();
    box->Center = c.center;
    box->Size = c.size;
    box->Degree = c.degree;
    KestrowPhysics::Common::Vertices v = box->GetVertices();
    // Has to be fatal, because the loop below reads v[0] to v[3].
    ASSERT_EQ(v.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(static_cast<float>(v[i].x), c.corners[static_cast<std::size_t>(i)].x, c.tolerance)
            << "corner " << i;
        EXPECT_NEAR(static_cast<float>(v[i].y), c.corners[static_cast<std::size_t>(i)].y, c.tolerance)
            << "corner " << i;
    }
    auto shape = box->GetShape();
    // The cast is not checked at run time, so it relies on GetShape returning a polygon for a box.
    const auto& polygon = static_cast<const KestrowPhysics::Collision::Shapes::PolygonShape&>(*shape);
    EXPECT_EQ(polygon.Vertices, v);
    EXPECT_EQ(box->LastVertices(), v);
}

// In the turned case the box spans x 0 to 2 and y -0.5 to 0.5 before turning. A quarter turn about
// (0, 0) maps (x, y) to (-y, x), so the first corner (0, -0.5) becomes (0.5, 0) and the second (2,
// -0.5) becomes (0.5, 2).
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxCornerTest,
    ::testing::Values(
        BoxCase{"Plain", {0, 0}, {2, 1}, 0, {{-1, -0.5f}, {1, -0.5f}, {1, 0.5f}, {-1, 0.5f}}, 0.0f},
        BoxCase{"OffCentre", {3, -1}, {1, 4}, 0, {{2.5f, -3}, {3.5f, -3}, {3.5f, 1}, {2.5f, 1}}, 0.0f},
        // Turned about the body's origin, not about the box's own centre.
        BoxCase{
            "TurnedAboutTheBodyOrigin", {1, 0}, {2, 1}, 90, {{0.5f, 0}, {0.5f, 2}, {-0.5f, 2}, {-0.5f, 0}}, 0.005f}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(PhysicsSceneFixture, SetUpMakesFixturesThenSetsTypePositionAndRotation)
{
    MakeWorld();
    KRBodyComponent* crate = MakeBody("Crate", BodyType::Dynamic, Engine::Vector3(1.5f, -2.0f, 0.0f));
    Engine::GameObject* object = crate->gameObject();
    object->SetTag("Crate");
    object->SetLayer(8);
    object->transform()->SetEulerAngles(Engine::Vector3(0, 0, 30));
    AddShape<KRCircleComponent>(object, 1);
    Engine::GameObject* hull = Engine::GameObject::Create("Hull", object->transform());
    hull->SetTag("Hull");
    hull->SetLayer(3);
    AddShape<KRBoxComponent>(hull, 2);
    // An inactive object still contributes its fixture. As Hidden sits under Hull, the expected
    // order 1, 2, 3, 4 also pins a depth-first walk; going level by level would give 1, 2, 4, 3.
    Engine::GameObject* hidden = Engine::GameObject::Create("Hidden", hull->transform());
    hidden->SetActive(false);
    AddShape<KRCircleComponent>(hidden, 3);
    KRPolygonComponent* rim = AddShape<KRPolygonComponent>(Engine::GameObject::Create("Rim", object->transform()), 4);
    rim->Vertices = {{0, 0}, {1, 0}, {0, 1}};

    std::vector<std::string> order;
    KestrowPhysics::Dynamics::World& world = KRWorldComponent::PhysicsWorld();
    auto typeName = [](const Body* b) { return b->BodyType() == BodyType::Static ? "Static" : "Dynamic"; };
    // Has to subscribe before Frame, which runs the set-up. Each entry records the body's state at
    // that moment: still static and at the origin for every fixture, already dynamic by the first
    // change.
    world.FixtureAdded.Add([&](Fixture* f) {
        Body* b = f->Body();
        order.push_back("fixture:" + std::to_string(f->ID) + ":" + typeName(b) +
                        (b->Position() == DVector2() ? ":origin" : ":moved"));
        // Attached on the body's first fixture only; attaching on all four would record every
        // change four times.
        if (b->FixtureList.size() == 1) {
            b->OnChangePosAndRot.Add([&order, b, typeName](DVector2, DFloat, int kind) {
                order.push_back("change:" + std::to_string(kind) + ":" + typeName(b));
            });
        }
    });

    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"fixture:1:Static:origin", "fixture:2:Static:origin",
                                               "fixture:3:Static:origin", "fixture:4:Static:origin", "change:3:Dynamic",
                                               "change:1:Dynamic", "change:3:Dynamic", "change:2:Dynamic"}));

    Body* body = crate->body;
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(crate->initialized);
    EXPECT_EQ(body->Position(), DVector2(DFloat(1.5f), DFloat(-2.0f)));
    // The product is taken in float and only then converted, about 0.5236 radians for 30 degrees.
    // The comparison is exact, so multiplying in DFloat could miss by the last bits.
    EXPECT_EQ(body->Rotation(), DFloat(30.0f * 0.017453292f));
    EXPECT_EQ(body->UserTag, "Crate");
    EXPECT_EQ(body->UserKRBodyComponent, crate);
    EXPECT_FALSE(body->UserData.HasValue());
    std::vector<std::string> tags;
    for (Fixture* f : body->FixtureList) {
        // Layer and tag have different sources: each fixture gets the body object's layer 8, even
        // Hull's with its own layer 3, while the tag is that of the object holding the shape.
        EXPECT_EQ(f->Layer, 8) << "fixture " << f->ID;
        tags.push_back(f->UserTag);
    }
    EXPECT_EQ(tags, (std::vector<std::string>{"Crate", "Hull", "Untagged", "Untagged"}));
    EXPECT_EQ(KRWorldComponent::Instance()->BodyComponents(), std::vector<KRBodyComponent*>{crate});
}

struct PlayerFake {};

struct UserObjectCase {
    const char* name;
    const char* tag;
    bool additionInfo;
    bool resolver;
    const char* expected; // "player", "addition" or "none"
};

void PrintTo(const UserObjectCase& c, std::ostream* os) { *os << c.name; }

class UserObjectTest : public PhysicsSceneFixture, public ::testing::WithParamInterface<UserObjectCase> {};

// Pins the precedence for a fixture's UserData: additionInfo first, then the resolver if the tag
// is "Player", otherwise nothing.
TEST_P(UserObjectTest, FixturesCarryTheUserObject)
{
    const UserObjectCase& c = GetParam();
    PlayerFake player;
    int crown = 0;
    // The resolver is static and captures a local of this test; the fixture's TearDown replaces it
    // with an empty one, so it does not reach the next test.
    if (c.resolver)
        KRBodyComponent::SetPlayerResolver([&player](Engine::GameObject&) { return UserObject::Of(&player); });
    MakeWorld();
    KRBodyComponent* body = MakeBody("Thing", BodyType::Dynamic);
    body->gameObject()->SetTag(c.tag);
    if (c.additionInfo)
        body->additionInfo = UserObject::Of(&crown);
    AddShape<KRCircleComponent>(body->gameObject(), 1);

    // Stays default-constructed for "none", which stands for a fixture without a user object.
    UserObject expected;
    if (std::string(c.expected) == "player")
        expected = UserObject::Of(&player);
    else if (std::string(c.expected) == "addition")
        expected = UserObject::Of(&crown);
    // PhysicsBody runs the set-up here, so tag, additionInfo and shape must already be in place.
    // The assertion also guards the index 0 below.
    ASSERT_EQ(body->PhysicsBody()->FixtureList.size(), 1u);
    EXPECT_TRUE(body->body->FixtureList[0]->UserData == expected);
}

INSTANTIATE_TEST_SUITE_P(Objects, UserObjectTest,
                         ::testing::Values(UserObjectCase{"PlayerTagFindsThePlayer", "Player", false, true, "player"},
                                           UserObjectCase{"AdditionInfoWins", "Player", true, true, "addition"},
                                           UserObjectCase{"OtherTagsHaveNone", "Crown", false, true, "none"},
                                           UserObjectCase{"NoResolverNoPlayer", "Player", false, false, "none"}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(PhysicsSceneFixture, DestroyedBeforeSetUpStillMakesItsBodyAndQueuesItsRemoval)
{
    KRWorldComponent* world = MakeWorld();
    int added = 0;
    int removed = 0;
    // Both counters are attached before the body exists, so neither event can be missed.
    world->World()->BodyAdded.Add([&added](Body*) { ++added; });
    world->World()->BodyRemoved.Add([&removed](Body*) { ++removed; });
    KRBodyComponent* body = MakeBody("Brief", BodyType::Dynamic);
    AddShape<KRCircleComponent>(body->gameObject(), 1);
    Engine::Destroy(body->gameObject());
    Frame();

    EXPECT_TRUE(world->BodyComponents().empty());
    // The removal is only queued until the world steps, hence the checks on the counts and the
    // empty body list come after this call.
    world->World()->Step(KRWorldComponent::FixedDelta);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(world->World()->BodyList().empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(PhysicsSceneFixture, BodyTornDownAfterItsWorldOnlyDetaches)
{
    KRWorldComponent* world = MakeWorld();
    KRBodyComponent* body = MakeBody("Late", BodyType::Dynamic);
    AddShape<KRCircleComponent>(body->gameObject(), 1);
    Frame();
    ASSERT_NE(body->body, nullptr);

    Engine::Destroy(world->gameObject());
    Frame();
    // The body went with its world: nothing points at it any more.
    EXPECT_EQ(body->body, nullptr);
    // Returns null here, whereas a body that was never set up throws when there is no world, as
    // the next test shows.
    EXPECT_EQ(body->PhysicsBody(), nullptr);
    body->SyncRenderImmediately();
    Engine::Destroy(body->gameObject());
    Frame();
    EXPECT_TRUE(errors.empty());
}

TEST_F(PhysicsSceneFixture, SetUpWithoutAWorldNamesTheObjectAndCanBeRetried)
{
    Engine::GameObject* arena = Engine::GameObject::Create("Arena");
    KRBodyComponent* body = MakeBody("Early", BodyType::Static, {}, arena->transform());
    AddShape<KRCircleComponent>(body->gameObject(), 1);
    // The failed attempt must leave initialized false; otherwise the second call, once a world
    // exists, would not build the body and its single fixture.
    EXPECT_THROW(body->PhysicsBody(), std::logic_error);
    EXPECT_TRUE(AnyContains(errors, "\"Arena/Early\""));
    EXPECT_FALSE(body->initialized);

    MakeWorld();
    ASSERT_NE(body->PhysicsBody(), nullptr);
    EXPECT_EQ(body->body->FixtureList.size(), 1u);
}

TEST_F(PhysicsSceneFixture, SceneLoaderWarnsOfInwardShapesNamingTheObject)
{
    // The warnings come from loading alone, before any frame. The error about the two-vertex
    // polygon comes later, from the set-up in Frame.
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Shapes"));
    EXPECT_EQ(warnings.size(), 3u);
    EXPECT_TRUE(AnyContains(warnings, "KRPolygonComponent on \"Arena/Clockwise\""));
    EXPECT_TRUE(AnyContains(warnings, "KRBoxComponent on \"Arena/Flipped\""));
    EXPECT_TRUE(AnyContains(warnings, "KRPolygonComponent on \"Arena/Stub\""));

    // The two-vertex polygon makes no fixture; the others do.
    Frame();
    Body* body = Engine::GameObject::Find("Arena")->GetComponent<KRBodyComponent>()->body;
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->FixtureList.size(), 4u);
    EXPECT_TRUE(AnyContains(errors, "KRPolygonComponent on \"Arena/Stub\" has 2 vertices"));
}

} // namespace
} // namespace PhysicsSceneTest
