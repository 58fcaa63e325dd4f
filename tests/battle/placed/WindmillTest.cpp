// The windmill: the shove along the contact's world normal turned along the
// character's motion, its buffs in order, its mark, its angle in records,
// and a zero duration failing inside the step.
#include "PlacedSceneSupport.h"

#include "battle/buffs/BuffTypes.h"
#include "battle/elements/Windmill.h"
#include "core/Errors.h"

namespace placedtest {
namespace {

TEST(WindmillHit, ShovesAlongTheReportedNormalTurnedAlongTheMotion)
{
    // The length the math gives for a push of 200 (its square root of 40000).
    const std::int64_t length = DFloat::Sqrt(DFloat(40000)).GetRaw();
    struct Row {
        DVector2 normal;
        DVector2 velocity;
        DFloat duration;
        std::int64_t pushY, limitY, drag;
    };
    const Row rows[] = {
        {DVector2(0, 1), DVector2(0, -5), DFloat(1), -200 * 65536, 200 * 65536, length},
        {DVector2(0, 1), DVector2(0, 5), DFloat(1), 200 * 65536, 200 * 65536, length},
        // Exactly along the tangent: the normal as the world reports it.
        {DVector2(0, 1), DVector2(5, 0), DFloat(1), 200 * 65536, 200 * 65536, length},
        // Half the duration, twice the braking.
        {DVector2(0, 1), DVector2(0, 5), DFloat(0.5f), 200 * 65536, 200 * 65536, 2 * length},
    };
    for (const Row& row : rows) {
        const Windmill::Shove shove = Windmill::Hit(row.normal, row.velocity, DFloat(200), row.duration);
        EXPECT_EQ(shove.push.x.GetRaw(), 0);
        EXPECT_EQ(shove.push.y.GetRaw(), row.pushY);
        EXPECT_EQ(shove.limit.x.GetRaw(), 0);
        EXPECT_EQ(shove.limit.y.GetRaw(), row.limitY);
        EXPECT_EQ(shove.drag.GetRaw(), row.drag);
    }
    EXPECT_THROW(Windmill::Hit(DVector2(0, 1), DVector2(0, 5), DFloat(200), DFloat::Zero), ArithmeticError);
}

using WindmillTest = PlacedSceneTest;

TEST_F(WindmillTest, TurnsAndKeepsItsAngleThroughARecord)
{
    Enter();
    auto* windmill = Elem<Windmill>(7);
    Body* body = BodyOf(windmill);
    EXPECT_EQ(body->AngularVelocity(), DFloat(1));
    EXPECT_FALSE(body->SleepingAllowed());
    Steps(3);
    const DFloat angle = body->Rotation();
    EXPECT_GT(angle, DFloat::Zero);
    auto record = windmill->Record();
    Steps(3);
    EXPECT_NE(body->Rotation(), angle);
    windmill->Restore(*record);
    EXPECT_EQ(body->Rotation(), angle);
}

TEST_F(WindmillTest, AZeroDurationFailsInsideTheStepBeforeTheCharacterIsTouched)
{
    Enter();
    auto* windmill = Elem<Windmill>(7);
    windmill->m_duration = DFloat::Zero;
    Player* player = MakePlayer(31, BodyOf(windmill)->Position() + DVector2(0, 39));
    GameTimer::Instance().UpdateTime(kPhysicsStep);
    EXPECT_THROW(KRWorldComponent::Instance()->UpdatePhysics(kPhysicsStep), ArithmeticError);
    EXPECT_EQ(player->buffManager.collection().Count(), 0);
}

TEST_F(WindmillTest, GivesItsBuffsInOrderAndItsMarkKeepsTheNextWindmillOff)
{
    Enter();
    auto* windmill = Elem<Windmill>(7);
    Player* player = MakePlayer(31, BodyOf(windmill)->Position() + DVector2(0, 39));
    Step();
    const std::vector<int> kinds{BuffTypes::Dizzy, BuffTypes::SpeedLimitAdd, BuffTypes::SpeedDrag, BuffTypes::ElemSign};
    EXPECT_EQ(BuffIds(player, kinds), kinds);
    EXPECT_TRUE(player->buffManager.Contains(BuffTypes::ElemSign, SubBuffTypes::Elem_Windmill));
    // Out and in again while marked: nothing more.
    const int count = player->buffManager.collection().Count();
    BodyOf(player)->SetPosition(DVector2(-50000, 0));
    Step();
    BodyOf(player)->SetPosition(BodyOf(windmill)->Position() + DVector2(0, 39));
    Step();
    EXPECT_EQ(player->buffManager.collection().Count(), count);
}

} // namespace
} // namespace placedtest
