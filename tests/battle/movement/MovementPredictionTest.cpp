// The drawn path of the local player in practice rooms: the points, the
// turn of the sprites, showing and hiding, and a template with fewer sprites
// than points.
#include "CharacterFixture.h"

#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace charactertest {
namespace {

// Works on the prediction owned by the player's Movement. Most tests call it directly, which
// bypasses the room and local-player checks made on the way through the velocity setter. Five
// points at 0.2 s apart cover one second of flight.
class MovementPredictionTest : public CharacterTest {
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        player = MakePlayer(1, DVector2(10, 20));
        player->isLocalPlayer = true;
        prediction = &player->comRef.movement->movementPrediction;
        prediction->pointCount = 5.0f;
        prediction->interval = 0.2f;
    }
    // The sprites start inactive, like a path that has not been drawn yet, so an active one later
    // was switched on by the prediction.
    void GiveSprites(int count)
    {
        prediction->sprites.clear();
        for (int i = 0; i < count; ++i) {
            Engine::GameObject* object = Engine::GameObject::Create("Path" + std::to_string(i));
            object->SetActive(false);
            prediction->sprites.emplace_back(object->AddComponent<Engine::SpriteRenderer>());
        }
    }
    Engine::GameObject* SpriteObject(std::size_t i) const { return prediction->sprites[i]->gameObject(); }

    Player* player = nullptr;
    MovementPrediction* prediction = nullptr;
};

TEST_F(MovementPredictionTest, PointsAlongTheVelocity)
{
    BodyOf(player)->SetLinearVelocity(DVector2(-100, 0));
    prediction->CalculatePrediction();
    ASSERT_EQ(prediction->predictionList.size(), 5u);
    // t = DFloat(i × 0.2f): raw 13107, 26214, 39321, 52428, 65536.
    const std::int64_t t[] = {13107, 26214, 39321, 52428, 65536};
    for (std::size_t i = 0; i < 5; ++i) {
        const PredictionData& point = prediction->predictionList[i];
        // A point is position + velocity × t. The first has x = 655360 - 1310700 = raw -655340, a
        // little right of -10. The times come from i × interval and not from adding steps: five
        // times raw 13107 would end at 65535, not 65536.
        EXPECT_EQ(point.pos, RawV(10 * 65536 - 100 * t[i], 20 * 65536)) << i;
        EXPECT_EQ(point.slope, 0.0f);
        // A slope is the same for a flight and its reverse, so leftward motion needs this extra
        // half turn.
        EXPECT_EQ(point.slopeAngleAdjust, 180.0f) << "pointing left";
    }
}

TEST_F(MovementPredictionTest, TheCountOfPoints)
{
    struct Case {
        float count;
        std::size_t points;
    };
    // A fraction counts as one more point, so 2.5 gives 3 and 0.5 gives 1; zero and negative
    // counts give an empty list.
    for (const Case& c : {Case{5.0f, 5}, Case{1.0f, 1}, Case{2.5f, 3}, Case{0.5f, 1}, Case{0.0f, 0}, Case{-1.0f, 0}}) {
        prediction->pointCount = c.count;
        prediction->CalculatePrediction();
        EXPECT_EQ(prediction->predictionList.size(), c.points) << c.count;
    }
}

TEST_F(MovementPredictionTest, AVerticalFlightTurnsTheSpritesBy90Degrees)
{
    GiveSprites(5);
    BodyOf(player)->SetLinearVelocity(DVector2(0, 50));
    prediction->Prediction();
    EXPECT_TRUE(prediction->visible);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(SpriteObject(i)->ActiveSelf());
        // With no horizontal speed the slope would divide by zero, so a fixed value stands in for
        // it and turns the sprite upright.
        EXPECT_EQ(prediction->predictionList[i].slope, MovementPrediction::VerticalSlope);
        EXPECT_NEAR(prediction->sprites[i]->transform()->EulerAngles().z, 90.0f, 1e-3f);
    }
    // Going left and down at 45 degrees: atan(1) + 180.
    BodyOf(player)->SetLinearVelocity(DVector2(-50, -50));
    prediction->Prediction();
    EXPECT_NEAR(prediction->sprites[0]->transform()->EulerAngles().z, 225.0f, 1e-3f);
    // The first point lies at t = raw 13107: 10 - 50 × 0.19999 is just above 0.
    EXPECT_NEAR(prediction->sprites[0]->transform()->Position().x, 10.0f - 50.0f * 13107.0f / 65536.0f, 1e-4f);
}

TEST_F(MovementPredictionTest, FewerSpritesThanPointsDrawsOnlyThoseThatExist)
{
    GiveSprites(3);
    BodyOf(player)->SetLinearVelocity(DVector2(30, 40));
    prediction->Prediction();
    EXPECT_EQ(prediction->predictionList.size(), 5u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(SpriteObject(i)->ActiveSelf());
    // A player on a ground has no flight to predict, so the sprites are switched off again.
    player->isOnGround = true;
    prediction->Prediction();
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(SpriteObject(i)->ActiveSelf());
    // Without any sprite nothing is drawn and nothing breaks.
    prediction->sprites.clear();
    player->isOnGround = false;
    prediction->Prediction();
    // The flag tells that the path is meant to be shown, not that a sprite exists.
    EXPECT_TRUE(prediction->visible);
}

TEST_F(MovementPredictionTest, HidingTwiceTouchesTheSpritesOnce)
{
    GiveSprites(5);
    prediction->Prediction();
    player->isDead = true;
    prediction->Prediction();
    EXPECT_FALSE(prediction->visible);
    // Switched on behind the prediction's back: a second hide that still walked through the
    // sprites would turn it off again.
    SpriteObject(0)->SetActive(true);
    prediction->Prediction();
    EXPECT_TRUE(SpriteObject(0)->ActiveSelf()) << "already hidden: left alone";
}

TEST_F(MovementPredictionTest, OnlyTheLocalPlayerInPracticeRoomsThroughTheVelocitySetter)
{
    GiveSprites(5);
    Movement* movement = player->comRef.movement.get();
    movement->SetVelocity(DVector2(10, 10));
    EXPECT_FALSE(prediction->visible) << "not a practice room";
    // Counts as a practice room, while the single room chosen in the base SetUp does not.
    DataCenter::UIBlackBoard().SetSelectedRoomType(PbCommon::E_Room_AI);
    movement->SetVelocity(DVector2(10, 10));
    EXPECT_TRUE(prediction->visible);
    // The room still allows the path, so this call shows that the setter also hides what it has
    // drawn once the player is no longer the local one.
    player->isLocalPlayer = false;
    movement->SetVelocity(DVector2(10, 10));
    EXPECT_FALSE(prediction->visible);
}

} // namespace
} // namespace charactertest
