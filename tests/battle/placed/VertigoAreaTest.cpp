// The dizzy area dazes and, with a positive extraSpeed, shoves the character
// along its own motion across the contact.
#include "PlacedSceneSupport.h"

#include "battle/buffs/BuffTypes.h"
#include "battle/elements/VertigoArea.h"

namespace placedtest {
namespace {

TEST(VertigoAreaPush, FollowsTheCharactersOwnMotion)
{
    const DFloat half = DFloat(0.5f); // raw 32768
    struct Row {
        DVector2 normal;   // from the character towards the area
        DVector2 velocity; // the character's
        std::int64_t x, y; // raw push
    };
    const Row rows[] = {
        // Moving right into the area's left side: pushed in, (0.5, 0).
        {DVector2(1, 0), DVector2(4, 0), 32768, 0},
        // Moving away when the contact begins: pushed away.
        {DVector2(1, 0), DVector2(-4, 0), -32768, 0},
        // Along the side (a dot product of 0): the normal as it is.
        {DVector2(1, 0), DVector2(0, 4), 32768, 0},
        // Falling onto the top: the normal points down, and so does the push.
        {DVector2(0, -1), DVector2(1, -3), 0, -32768},
    };
    for (const Row& row : rows) {
        const DVector2 push = VertigoArea::Push(row.normal, row.velocity, half);
        EXPECT_EQ(push.x.GetRaw(), row.x);
        EXPECT_EQ(push.y.GetRaw(), row.y);
    }
}

using VertigoAreaTest = PlacedSceneTest;

TEST_F(VertigoAreaTest, RaisesTheLimitBeforeTheShoveThenDazes)
{
    Enter();
    auto* area = Elem<VertigoArea>(6);
    EXPECT_EQ(area->m_extraSpeed.GetRaw(), 32768);
    // Left of the 200 x 200 area, one unit into it.
    Player* player = MakePlayer(31, BodyOf(area)->Position() + DVector2(-119, 0));
    player->comRef.movement->SetVelocity(DVector2(4, 0));
    Step();
    EXPECT_EQ(BuffIds(player, {BuffTypes::SpeedLimitAdd, BuffTypes::Dizzy}),
              (std::vector<int>{BuffTypes::SpeedLimitAdd, BuffTypes::Dizzy}));
    EXPECT_GT(player->comRef.movement->velocity().x, DFloat(4));
}

TEST_F(VertigoAreaTest, WithoutExtraSpeedItOnlyDazes)
{
    Enter();
    auto* area = Elem<VertigoArea>(6);
    area->m_extraSpeed = DFloat::Zero;
    Player* player = MakePlayer(31, BodyOf(area)->Position() + DVector2(-119, 0));
    player->comRef.movement->SetVelocity(DVector2(4, 0));
    Step();
    EXPECT_EQ(BuffIds(player, {BuffTypes::SpeedLimitAdd, BuffTypes::Dizzy}), (std::vector<int>{BuffTypes::Dizzy}));
}

} // namespace
} // namespace placedtest
