/*
 * Checks how spawn points round their position, join and leave a shared list, and get chosen
 * through the battle's random generator. The fixture seeds that generator before each test, and
 * the tests place points in a scene and compare results exactly. List order matters, since a drawn
 * number serves as an index into it.
 */
#include "BattleServicesSupport.h"

#include "battle/SpawnPoint.h"
#include "random/BattleRandom.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <vector>

namespace {

using battletest::ServicesTest;

class SpawnPointTest : public ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        // The choice test seeds its twin with this same number; the two must match or its
        // predictions fail.
        BattleRandom::Instance().Initialize(1234);
    }

    SpawnPoint* Place(float x, float y)
    {
        Engine::GameObject* object = Engine::GameObject::Create("Spawn");
        object->transform()->SetPosition({x, y, 0});
        return object->AddComponent<SpawnPoint>();
    }
};

TEST_F(SpawnPointTest, PositionRoundsHalvesToEven)
{
    struct Case {
        float x, y;
        int ex, ey;
    };
    // Ties tell the rule apart: 12.5 gives 12 but 13.5 gives 14, and -3.5 gives -4.
    const Case cases[] = {
        {12.5f, -3.5f, 12, -4}, {13.5f, 2.49f, 14, 2}, {-2.5f, 0.5f, -2, 0},
        {-0.4f, 1.5f, 0, 2},    {7.51f, -7.5f, 8, -8}, {100.0f, -0.0001f, 100, 0},
    };
    for (const Case& c : cases) {
        SpawnPoint* point = Place(c.x, c.y);
        EXPECT_EQ(point->GetPos(), DVector2(DFloat(c.ex), DFloat(c.ey))) << c.x << ", " << c.y;
    }
}

TEST_F(SpawnPointTest, PointsRegisterInWakeOrderAndLeaveWhenDestroyed)
{
    SpawnPoint* a = Place(1, 1);
    SpawnPoint* b = Place(2, 2);
    EXPECT_EQ(SpawnPoint::pointList, (std::vector<SpawnPoint*>{a, b}));
    Engine::Destroy(a->gameObject());
    // The list is read after a frame step, so removal need not happen inside Destroy itself.
    Engine::FrameLoop::Step(1.0 / 60);
    EXPECT_EQ(SpawnPoint::pointList, (std::vector<SpawnPoint*>{b}));
}

// The draw count tells how many outputs a choice took: none without a point
// or with one point, one with more.
TEST_F(SpawnPointTest, ChoiceAndItsDraws)
{
    BattleRandom& random = BattleRandom::Instance();
    EXPECT_EQ(SpawnPoint::GetOneSpawnPoint(), DVector2(DFloat(0), DFloat(300)));
    EXPECT_EQ(random.callCount(), 0u);

    Place(4, 5);
    EXPECT_EQ(SpawnPoint::GetOneSpawnPoint(), DVector2(DFloat(4), DFloat(5)));
    EXPECT_EQ(random.callCount(), 0u);

    Place(6, 7);
    Place(8, 9);
    // Predicts each index without adding to the shared generator's draw count.
    BattleRandom twin;
    twin.Initialize(1234);
    for (std::uint32_t i = 1; i <= 8; ++i) {
        int k = twin.Range(0, 3);
        DVector2 expected = SpawnPoint::pointList[static_cast<std::size_t>(k)]->GetPos();
        EXPECT_EQ(SpawnPoint::GetOneSpawnPoint(), expected);
        EXPECT_EQ(random.callCount(), i);
    }
}

} // namespace
