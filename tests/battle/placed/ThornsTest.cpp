// Thorns cost the balloon of a character whose body fixture touches them,
// not of one that touches with its foot, and not while a restore is pending.
#include "PlacedSceneSupport.h"

#include "battle/elements/MovingThorns.h"
#include "battle/elements/Thorns.h"

namespace placedtest {
namespace {

using ThornsTest = PlacedSceneTest;

TEST_F(ThornsTest, TheBodyFixtureIsHurtTheFootIsNot)
{
    Enter();
    auto* thorns = Elem<Thorns>(3);
    const DVector2 at = BodyOf(thorns)->Position();
    Player* touching = MakePlayer(31, at);
    // Its body well above the thorns (their top is 20 above their centre),
    // its foot reaching down into them.
    Player* footOnly = MakePlayer(32, at + DVector2(60, 140), 20.0f, 130.0f);
    Step();
    EXPECT_EQ(touching->hp(), 2);
    EXPECT_EQ(footOnly->hp(), 3);
}

TEST_F(ThornsTest, AContactBegunDuringARestoreHurtsNobodyThenOrLater)
{
    Enter();
    GameTimer::Instance().SetRestoreWorldState(true);
    Player* player = MakePlayer(31, BodyOf(Elem<MovingThorns>(4))->Position());
    Step();
    GameTimer::Instance().SetRestoreWorldState(false);
    Steps(5);
    EXPECT_EQ(player->hp(), 3);
}

} // namespace
} // namespace placedtest
