// The player's collision part: its settings, the bounce rule with the
// strict penetration push, the part of the character a contact touches, the
// exact landing normal, and contacts through the collision world.
#include "../../data/config/TempAssets.h"
#include "../movement/CharacterFixture.h"

#include "battle/collision/PlayerCollisionGuide.h"
#include "core/Messenger.h"
#include "physics/Collision/Shapes/CircleShape.h"
#include "physics/Collision/Shapes/PolygonShape.h"
#include "physics/Dynamics/Fixture.h"

#include <gtest/gtest.h>

namespace charactertest {
namespace {

using CollisionPart = PlayerCollision::CollisionPart;
using KestrowPhysics::Common::FixedArray2;
using KestrowPhysics::Dynamics::Body;
using KestrowPhysics::Dynamics::Fixture;

// The number 1 in raw fixed-point units. Multiplying by it turns whole numbers into raw ones, and
// kOne + 1 is the next value above 1.
constexpr std::int64_t kOne = 65536;

// Collects what the tutorial part reports. The listener is a plain function without captures, so
// the list has to be static; it keeps its content between tests and must be cleared before use.
std::vector<Engine::GameObject*>& Touched()
{
    static std::vector<Engine::GameObject*> list;
    return list;
}
void Touch(Engine::GameObject* object) { Touched().push_back(object); }

class PlayerCollisionTest : public CharacterTest {
protected:
    // Picks the fixture by its tag, since a body may carry others. Returns null if none has it, so
    // callers check before use.
    static Fixture* PlayerFixture(Player* player)
    {
        for (Fixture* fixture : BodyOf(player)->FixtureList)
            if (fixture->UserTag == "Player")
                return fixture;
        return nullptr;
    }
    // A dynamic body of its own with one box fixture, for the bounce rule.
    Body* LooseBody(DVector2 position, DVector2 velocity)
    {
        Body* body = KRWorldComponent::PhysicsWorld().CreateBody();
        // The corners run counter-clockwise around the body's origin, giving a box 2 units wide
        // and high.
        KestrowPhysics::Common::Vertices v(4);
        v.push_back(DVector2(-1, -1));
        v.push_back(DVector2(1, -1));
        v.push_back(DVector2(1, 1));
        v.push_back(DVector2(-1, 1));
        body->CreateFixture(KestrowPhysics::Collision::Shapes::PolygonShape(v, DFloat(0)), 9000, 0);
        body->SetBodyType(KestrowPhysics::Dynamics::BodyType::Dynamic);
        body->SetPosition(position);
        body->SetLinearVelocity(velocity);
        return body;
    }
};

TEST_F(PlayerCollisionTest, InitConfigReadsTheDefaultsFile)
{
    // The protect time is derived, not read from the file, so it depends on the elasticity and the
    // physics step having been set first.
    PlayerCollision::InitConfig();
    EXPECT_EQ(PlayerCollision::Elasticity.GetRaw(), 52428);
    EXPECT_EQ(PlayerCollision::BallonColliderOffset, DFloat(40));
    EXPECT_EQ(PlayerCollision::FootColliderOffset, DFloat(40));
    EXPECT_EQ(PlayerCollision::DecayFactorAfterHurt.GetRaw(), 32768);
    EXPECT_EQ(PlayerCollision::DecayTimeAfterHurt.GetRaw(), 32768);
    EXPECT_EQ(PlayerCollision::PhysicsDeltaTime.GetRaw(), 2184);
    // 4 × raw 2184 = raw 8736, divided by raw 52428.
    EXPECT_EQ(PlayerCollision::CollisionProtectTime.GetRaw(), 10920);
}

// The protect time is a quotient with the elasticity below the line. At zero there is nothing to
// divide by, so the earlier value is kept instead of failing.
TEST_F(PlayerCollisionTest, AZeroOrMissingElasticityKeepsThePreviousProtectTime)
{
    // Sets a known earlier value, so the test does not depend on which tests ran before it.
    PlayerCollision::CollisionProtectTime = Raw(10920);
    // One file states an elasticity of 0, the other has no such row. Both must read as 0.
    for (const char* file : {"Name,Value\n-,-\nElasticity,0\n", "Name,Value\n-,-\nGravity,700\n"}) {
        TempAssets assets;
        assets.Write("Configs/Csv/b_csv/b_default_config", file);
        // Drops the table already loaded; otherwise InitConfig would go on with the old values and
        // not read the file just written.
        DefaultConfig::Unload();
        EXPECT_NO_THROW(PlayerCollision::InitConfig()) << file;
        EXPECT_EQ(PlayerCollision::Elasticity, DFloat(0));
        EXPECT_EQ(PlayerCollision::CollisionProtectTime.GetRaw(), 10920) << file;
        DefaultConfig::Unload();
    }
    // Elasticity 50 (raw 32768): 8736 / 32768 = raw 17472.
    TempAssets assets;
    assets.Write("Configs/Csv/b_csv/b_default_config", "Name,Value\n-,-\nElasticity,50\n");
    DefaultConfig::Unload();
    PlayerCollision::InitConfig();
    EXPECT_EQ(PlayerCollision::CollisionProtectTime.GetRaw(), 17472);
    // Leaves no table from the temporary file behind, so the next reader loads afresh.
    DefaultConfig::Unload();
}

struct RevertCase {
    const char* name;
    DVector2 velocity;
    DVector2 normal;
    // Raw units, like the elasticity below, so that a case can sit exactly on a limit or one unit
    // beside it.
    std::int64_t penetration;
    std::int64_t elasticity;
    DVector2 velocityAfter;
    DVector2 moved; // position change
};

// With d = velocity along the normal, a negative d gives velocity - (1 + elasticity) * d * normal;
// zero or positive leaves it alone. Falling at 10 with raw 52428 returns 10 * 52428 = 524280, a
// little under 8 because 0.8 is truncated. Separately, an overlap above 2 moves the body by 0.3 of
// the whole overlap, not of the part above 2: raw 131073 gives 39320.
TEST_F(PlayerCollisionTest, TheBounceRule)
{
    const RevertCase cases[] = {
        {"entry with 0.8", DVector2(0, -10), DVector2(0, 1), 0, 52428, RawV(0, 524280), DVector2()},
        {"continuing with 1", DVector2(0, -1), DVector2(0, 1), 0, kOne, DVector2(0, 1), DVector2()},
        {"moving away keeps its velocity", DVector2(3, 5), DVector2(0, 1), 0, kOne, DVector2(3, 5), DVector2()},
        {"sliding along keeps its velocity", DVector2(5, 0), DVector2(0, 1), 0, kOne, DVector2(5, 0), DVector2()},
        // d = -524280; (1.8 × |d|) = raw 943697 along (raw 39321, 52428).
        {"a slanted normal", DVector2(0, -10), RawV(39321, 52428), 0, 52428, RawV(566209, 99586), DVector2()},
        // 3 × 0.3 (raw 19660): raw 58980.
        {"a deep overlap is pushed out", DVector2(), DVector2(0, 1), 3 * kOne, 52428, DVector2(), RawV(0, 58980)},
        {"a penetration of exactly 2 is not", DVector2(), DVector2(0, 1), 2 * kOne, 52428, DVector2(), DVector2()},
        {"one raw unit above 2 is", DVector2(), DVector2(0, 1), 2 * kOne + 1, 52428, DVector2(), RawV(0, 39320)},
        {"pushed along the normal", DVector2(), DVector2(-1, 0), 3 * kOne, 52428, DVector2(), RawV(-58980, 0)},
    };
    for (const RevertCase& c : cases) {
        // Each case gets its own body, as the rule changes both velocity and position. They share
        // one spot, which does no harm because no physics step runs here.
        Body* body = LooseBody(DVector2(100, 100), c.velocity);
        // The point (77, 77) enters none of the expected results: the normal, the overlap and the
        // elasticity decide them.
        PlayerCollision::RevertCollision(body, c.normal, DVector2(77, 77), Raw(c.penetration), Raw(c.elasticity));
        EXPECT_EQ(body->LinearVelocity(), c.velocityAfter) << c.name;
        EXPECT_EQ(body->Position() - DVector2(100, 100), c.moved) << c.name;
    }
}

// The part follows from the mean height of the two contact points, measured against the box: 40 up
// from the bottom is 190, 40 down from the top is 210. Both limits belong to the middle, so 210 is
// Other and one raw unit more is Ballon. Heights of 189 and 190 average 189.5 and count as foot.
TEST_F(PlayerCollisionTest, WhichPartAContactTouches)
{
    // The box reaches from 150 to 250: foot below 190, balloon above 210.
    Player* player = MakePlayer(1, DVector2(100, 200));
    Fixture* fixture = PlayerFixture(player);
    // Stops here on a missing fixture, before the null would reach GetPart.
    ASSERT_NE(fixture, nullptr);
    struct Case {
        std::int64_t y0, y1;
        CollisionPart part;
    };
    const Case cases[] = {
        {180 * kOne, 180 * kOne, CollisionPart::Foot},
        {189 * kOne, 190 * kOne, CollisionPart::Foot}, // y 189.5
        {190 * kOne, 190 * kOne, CollisionPart::Other},
        {210 * kOne, 210 * kOne, CollisionPart::Other},
        {210 * kOne + 1, 210 * kOne + 1, CollisionPart::Ballon},
        {260 * kOne, 260 * kOne, CollisionPart::Ballon},
        {400 * kOne, 0, CollisionPart::Other}, // one point: y 200
        {378 * kOne, 0, CollisionPart::Foot},  // one point: y 189
    };
    for (const Case& c : cases) {
        FixedArray2<DVector2> points;
        points[0] = RawV(0, c.y0);
        points[1] = RawV(0, c.y1);
        EXPECT_EQ(PlayerCollision::GetPart(fixture, points), c.part) << c.y0 << " " << c.y1;
    }
}

// The foot and balloon limits come from a polygon's extent. A circle offers none, so the answer is
// Other and not an error.
TEST_F(PlayerCollisionTest, AFixtureThatIsNotAPolygonHasNoParts)
{
    Body* body = KRWorldComponent::PhysicsWorld().CreateBody();
    Fixture* circle =
        body->CreateFixture(KestrowPhysics::Collision::Shapes::CircleShape(DVector2(), DFloat(10), DFloat(0)), 9100, 0);
    FixedArray2<DVector2> points;
    EXPECT_EQ(PlayerCollision::GetPart(circle, points), CollisionPart::Other);
}

// The comparison with (0, 1) is exact to the raw unit, with no tolerance for nearly upright
// normals. A landing also needs a ground to stand on, so the right normal with a null ground does
// nothing.
TEST_F(PlayerCollisionTest, OnlyTheExactUpwardNormalLands)
{
    Player* player = MakePlayer(1, DVector2(0, 100));
    // Far below the player, so the two do not touch. The landing is driven by the direct calls
    // alone.
    Body* groundBody = MakeBlock("Ground", DFloat(0), DFloat(-500), GroundRow(4, 0, 0, 100, 50));
    auto* ground = groundBody->FixtureList[0]->UserData.As<Ground>();
    ASSERT_NE(ground, nullptr);
    PlayerCollision* collision = player->comRef.playerCollision.get();
    struct Case {
        DVector2 normal;
        bool withGround;
        bool lands;
    };
    // The landing case must stay last: a landing sets the ground row, and the refused cases expect
    // it to be still empty.
    const Case cases[] = {
        {RawV(1, kOne), true, false}, // one raw unit off in x
        {RawV(-1, kOne), true, false}, {RawV(0, kOne - 1), true, false},
        {RawV(0, -kOne), true, false}, {RawV(0, kOne), false, false}, // no ground
        {RawV(0, kOne), true, true},
    };
    for (const Case& c : cases) {
        // Set again for each case, so that a refused landing can be told by an unchanged velocity.
        BodyOf(player)->SetLinearVelocity(DVector2(300, -40));
        collision->standOnGround(c.normal, c.withGround ? ground : nullptr);
        EXPECT_EQ(player->isOnGround, c.lands) << c.normal.ToString();
        if (!c.lands) {
            EXPECT_EQ(player->bridgeData.curOnGroundData, nullptr);
            EXPECT_EQ(player->comRef.movement->velocity(), DVector2(300, -40));
        }
    }
    // After the landing the player holds the ground's own row. The row's 50 halves the limit of
    // 450 to 225, which cuts the 300 sideways, and the fall of 40 is gone.
    EXPECT_EQ(player->bridgeData.curOnGroundData, ground->csv);
    // Through the limited setter, already on the ground: x at 50 % of 450.
    EXPECT_EQ(player->comRef.movement->velocity(), DVector2(225, 0));
}

TEST_F(PlayerCollisionTest, LandingThroughTheWorld)
{
    // Feet 0.5 into a ground whose top is at 0, falling at 10.
    Player* player = MakePlayer(1, RawV(0, 50 * kOne - kOne / 2));
    // The ground must exist before the step, as the landing comes from the contact that the world
    // reports.
    MakeBlock("Ground", DFloat(0), DFloat(0), GroundRow(5, 0, 0, 100, 100));
    BodyOf(player)->SetLinearVelocity(DVector2(0, -10));
    PhysicsStep();
    EXPECT_TRUE(player->isOnGround);
    ASSERT_NE(player->bridgeData.curOnGroundData, nullptr);
    EXPECT_EQ(player->bridgeData.curOnGroundData->groundId, 5);
    // The bounce alone would leave an upward speed of about 8. The landing comes after it and sets
    // it to zero; in the reverse order the player would hop off the ground.
    EXPECT_EQ(player->comRef.movement->velocity(), DVector2(0, 0)) << "bounced, then landed";
    EXPECT_EQ(player->comRef.movement->collisiontime(), PlayerCollision::CollisionProtectTime);

    // Lifting off: off the ground, the row stays.
    BodyOf(player)->SetPosition(DVector2(0, 300));
    PhysicsStep();
    PhysicsStep();
    EXPECT_FALSE(player->isOnGround);
    // A set row therefore does not mean that the player is standing; isOnGround has to be asked as
    // well.
    EXPECT_NE(player->bridgeData.curOnGroundData, nullptr);
}

// One kind of element and what entering it must do. Velocity and protect time are separate
// expectations because one can change without the other.
struct ElementCase {
    const char* tag;
    DVector2 velocityAfter;
    bool protects; // the collision time is set
};

class PlayerCollisionElements : public PlayerCollisionTest, public ::testing::WithParamInterface<ElementCase> {};

TEST_P(PlayerCollisionElements, EntryOfABlockOfThisTag)
{
    const ElementCase& c = GetParam();
    // Half a unit of overlap is enough for a contact but below the limit of 2, so no push blurs
    // the result.
    Player* player = MakePlayer(1, RawV(0, 50 * kOne - kOne / 2));
    MakeBlock(c.tag, DFloat(0), DFloat(0));
    BodyOf(player)->SetLinearVelocity(DVector2(0, -10));
    PhysicsStep();
    EXPECT_EQ(player->comRef.movement->velocity(), c.velocityAfter) << c.tag;
    // The time starts at zero on a new player, so zero afterwards means that the element left it
    // alone.
    EXPECT_EQ(player->comRef.movement->collisiontime(), c.protects ? PlayerCollision::CollisionProtectTime : DFloat(0))
        << c.tag;
    EXPECT_FALSE(player->isOnGround) << "only grounds are stood on";
}

// Each row is a test of its own. The marshmallow is the case where the two results part: the
// protect time starts although this collision leaves the velocity as it was.
INSTANTIATE_TEST_SUITE_P(Table, PlayerCollisionElements,
                         ::testing::Values(
                             // A wall bounces with the configured elasticity.
                             ElementCase{"Thorns", RawV(0, 524280), true},
                             // A windmill bounces with elasticity 1.
                             ElementCase{"Windmill", DVector2(0, 10), true},
                             // The marshmallow bounces the player itself.
                             ElementCase{"Marshmallow", DVector2(0, -10), true},
                             // Passed through: no bounce, no protect time.
                             ElementCase{"Shelter", DVector2(0, -10), false},
                             ElementCase{"PowerGrid", DVector2(0, -10), false},
                             ElementCase{"Crown", DVector2(0, -10), false},
                             ElementCase{"SupplyPoint", DVector2(0, -10), false},
                             ElementCase{"GuideTarget", DVector2(0, -10), false}));

// A protect time still running is kept, not restarted. Otherwise a player bouncing between two
// walls could stay in it without end.
TEST_F(PlayerCollisionTest, ASecondBounceDoesNotRenewTheProtectTime)
{
    Player* player = MakePlayer(1, RawV(0, 50 * kOne - kOne / 2));
    MakeBlock("Thorns", DFloat(0), DFloat(0));
    BodyOf(player)->SetLinearVelocity(DVector2(0, -10));
    player->comRef.movement->SetCollisiontime(DFloat(1));
    PhysicsStep();
    EXPECT_EQ(player->comRef.movement->collisiontime(), DFloat(1));
    EXPECT_EQ(player->comRef.movement->velocity(), RawV(0, 524280)) << "the bounce itself still happens";
}

TEST_F(PlayerCollisionTest, ContactsBeginningWhileARestoreIsPendingHaveNoEffect)
{
    Player* player = MakePlayer(1, RawV(0, 50 * kOne - kOne / 2));
    MakeBlock("Ground", DFloat(0), DFloat(0));
    BodyOf(player)->SetLinearVelocity(DVector2(0, -10));
    // While this is set, the begin of a contact is passed over: no bounce, no landing, no protect
    // time.
    GameTimer::Instance().SetRestoreWorldState(true);
    PhysicsStep();
    EXPECT_FALSE(player->isOnGround);
    EXPECT_EQ(player->comRef.movement->velocity(), DVector2(0, -10));
    EXPECT_EQ(player->comRef.movement->collisiontime(), DFloat(0));
    // The continuing contact is handled: elasticity 1, and the foot lands.
    GameTimer::Instance().SetRestoreWorldState(false);
    // The first step moved the falling body, so place and speed are put back to get the same
    // overlap. The contact has already begun, so this time the world reports it as continuing.
    BodyOf(player)->SetPosition(RawV(0, 50 * kOne - kOne / 2));
    BodyOf(player)->SetLinearVelocity(DVector2(0, -10));
    PhysicsStep();
    EXPECT_TRUE(player->isOnGround);
    EXPECT_EQ(player->comRef.movement->velocity(), DVector2(0, 0));
}

// Starts with the feet 10 above the ground and lets the player's own movement bring it down, so
// gravity, collision and landing work together as in play.
TEST_F(PlayerCollisionTest, AFallingPlayerLandsAndStaysThroughItsOwnSteps)
{
    Player* player = MakePlayer(1, DVector2(0, 60));
    MakeBlock("Ground", DFloat(0), DFloat(0), GroundRow(6, 600, 150, 100, 100));
    Movement* movement = player->comRef.movement.get();
    int steps = 0;
    // The bound of 100 turns a player who falls past the ground into a failed check instead of an
    // endless loop.
    while (!player->isOnGround && steps < 100) {
        // Movement sets the velocity first and the world then carries it out and reports contacts.
        // The run below keeps the same order.
        movement->Tick();
        world->UpdatePhysics(GameTimer::Instance().deltaTime);
        ++steps;
    }
    ASSERT_TRUE(player->isOnGround) << "after " << steps << " steps";
    auto run = [&](int count) {
        for (int i = 0; i < count; ++i) {
            movement->Tick();
            world->UpdatePhysics(GameTimer::Instance().deltaTime);
        }
    };
    // A landing deeper than 2 is pushed out until it is not.
    run(30);
    const DVector2 settled = movement->position();
    // Each push takes off 0.3 of the overlap, so 5 would go to 3.5, 2.45 and 1.715 and stop there.
    // The centre therefore rests at most 2 below 50, yet still under it, so the contact holds.
    EXPECT_GE(settled.y, DFloat(48));
    EXPECT_LT(settled.y, DFloat(50)) << "the feet touch the ground";
    run(10);
    EXPECT_TRUE(player->isOnGround);
    EXPECT_EQ(movement->velocity(), DVector2()) << "no gravity while standing";
    // Compared exactly: once settled, ten more steps must not move the player by even a raw unit.
    EXPECT_EQ(movement->position(), settled);
}

TEST_F(PlayerCollisionTest, TwoPlayersFootOnBalloonBothBounce)
{
    // The upper player's feet (bottom 250) 5 units into the lower one's
    // balloons (top 255).
    Player* upper = MakePlayer(1, DVector2(0, 300));
    Player* lower = MakePlayer(2, DVector2(0, 205));
    BodyOf(upper)->SetLinearVelocity(DVector2(0, -10));
    PhysicsStep();
    EXPECT_GT(BodyOf(upper)->LinearVelocity().y, DFloat(0)) << "the striker bounced up";
    // Each player's part reflects its own body's velocity, not the speed between the two, so the
    // lower one is not knocked down by the hit.
    EXPECT_EQ(BodyOf(lower)->LinearVelocity(), DVector2()) << "at rest: nothing to reflect";
    EXPECT_EQ(upper->comRef.movement->collisiontime(), PlayerCollision::CollisionProtectTime);
    EXPECT_EQ(lower->comRef.movement->collisiontime(), PlayerCollision::CollisionProtectTime);
    // The overlap is deeper than 2: both were pushed apart.
    EXPECT_GT(BodyOf(upper)->Position().y, DFloat(300));
    // With no velocity of its own, the lower player can have moved just by the push, about 0.3 * 5
    // = 1.5 units down.
    EXPECT_LT(BodyOf(lower)->Position().y, DFloat(205));
}

TEST_F(PlayerCollisionTest, TheTutorialsPartReportsTheTouchedObject)
{
    Player* player = MakePlayer(1, RawV(0, 50 * kOne - kOne / 2));
    // Takes the old part's handlers off the body while the part still exists. The new part then
    // puts on its own in Initialize, so one touch is reported once.
    player->comRef.playerCollision->RegistCollisionCallback(false);
    player->comRef.playerCollision = std::make_unique<PlayerCollisionGuide>();
    player->comRef.playerCollision->Initialize(player);
    Body* target = MakeBlock("GuideTarget", DFloat(0), DFloat(0));
    Touched().clear();
    Messenger::AddListener(MessengerType::GuideTouchObject, &Touch);
    BodyOf(player)->SetLinearVelocity(DVector2(0, -10));
    PhysicsStep();
    // Removed before the checks, because a failing ASSERT returns at once and would leave the
    // listener in place for later tests. It must name the same function that was added.
    Messenger::RemoveListener(MessengerType::GuideTouchObject, MessengerListener<Engine::GameObject*>(&Touch));
    const std::vector<Engine::GameObject*>& touched = Touched();
    ASSERT_EQ(touched.size(), 1u);
    // The report carries the touched block's game object, found through its body component, not
    // the player's.
    EXPECT_EQ(touched[0], target->UserKRBodyComponent->gameObject());
    EXPECT_EQ(player->comRef.movement->velocity(), DVector2(0, -10)) << "a target has no collision effect";
}

TEST_F(PlayerCollisionTest, APartThatIsGoneLeavesItsHandlersHarmless)
{
    Player* player = MakePlayer(1, RawV(0, 50 * kOne - kOne / 2));
    MakeBlock("Thorns", DFloat(0), DFloat(0));
    // Destroys the part without taking its handlers off first, so the step below still calls them.
    // They must notice that the part is gone; a live part would have turned the fall of 10 into a
    // bounce.
    player->comRef.playerCollision.reset();
    BodyOf(player)->SetLinearVelocity(DVector2(0, -10));
    PhysicsStep();
    EXPECT_EQ(BodyOf(player)->LinearVelocity(), DVector2(0, -10));
}

} // namespace
} // namespace charactertest
