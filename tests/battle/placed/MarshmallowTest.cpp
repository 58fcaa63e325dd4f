// The marshmallow bounces a character's body off with its own elasticity.
#include "PlacedSceneSupport.h"

#include "battle/elements/Marshmallow.h"

namespace placedtest {
namespace {

using MarshmallowTest = PlacedSceneTest;

// Elasticity 0.8 (raw 52428): a character falling at (0, -10) onto the
// top leaves at (0, 7.9998779296875), raw 524280; one overlapping by less
// than 2 is not pushed out.
TEST_F(MarshmallowTest, BouncesTheBodyWithItsElasticity)
{
    Enter();
    auto* marshmallow = Elem<Marshmallow>(5);
    EXPECT_EQ(marshmallow->m_elasticity.GetRaw(), 52428);
    // Radius 20 on the radius-50 circle, one unit of overlap.
    Player* player = MakePlayer(31, BodyOf(marshmallow)->Position() + DVector2(0, 69));
    BodyOf(player)->SetLinearVelocity(DVector2(0, -10));
    Step();
    EXPECT_EQ(BodyOf(player)->LinearVelocity().x.GetRaw(), 0);
    EXPECT_EQ(BodyOf(player)->LinearVelocity().y.GetRaw(), 524280);
}

TEST_F(MarshmallowTest, IgnoresAFootAndAContactBegunDuringARestore)
{
    Enter();
    auto* marshmallow = Elem<Marshmallow>(5);
    // The body far above, the foot on the marshmallow.
    Player* footOnly = MakePlayer(31, BodyOf(marshmallow)->Position() + DVector2(0, 200), 20.0f, 131.0f);
    BodyOf(footOnly)->SetLinearVelocity(DVector2(0, -10));
    GameTimer::Instance().SetRestoreWorldState(true);
    Player* restoring = MakePlayer(32, BodyOf(marshmallow)->Position() + DVector2(0, -69));
    BodyOf(restoring)->SetLinearVelocity(DVector2(0, 10));
    Step();
    GameTimer::Instance().SetRestoreWorldState(false);
    Step();
    EXPECT_EQ(BodyOf(footOnly)->LinearVelocity(), DVector2(0, -10));
    EXPECT_EQ(BodyOf(restoring)->LinearVelocity(), DVector2(0, 10));
}

} // namespace
} // namespace placedtest
