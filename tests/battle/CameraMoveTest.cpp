#include "BattleServicesSupport.h"

#include "battle/CameraMove.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <cmath>

namespace {

using battletest::ServicesTest;

// Orthographic size 5, aspect 1.6, dead zone 0.3: view half-extents (8, 5),
// dead zone half-extents (2.4, 1.5).
class CameraMoveTest : public ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        CameraMove::ratio = 0.3f;
        CameraMove::m_smoothtime = 0.2f;
        Engine::GameObject* camObject = Engine::GameObject::Create("BattleCamera");
        camObject->transform()->SetPosition({50, 20, -10});
        cam = camObject->AddComponent<Engine::Camera>();
        cam->SetOrthographicSize(5);
        cam->SetAspect(1.6f);
        aim = Engine::GameObject::Create("Aim");
        aim->transform()->SetPosition({50, 20, 0});
    }

    CameraMove* Make(float minX, float minY, float maxX, float maxY)
    {
        move = Engine::GameObject::Create("CameraMove")->AddComponent<CameraMove>();
        move->SetBattleCamera(cam);
        move->SetArena(minX, minY, maxX, maxY);
        Engine::FrameLoop::Step(1.0 / 60); // start
        return move;
    }

    void AimAt(float x, float y) { aim->transform()->SetPosition({x, y, 0}); }
    Engine::Vector3 At() const { return cam->Position(); }

    Engine::Camera* cam = nullptr;
    Engine::GameObject* aim = nullptr;
    CameraMove* move = nullptr;
};

TEST_F(CameraMoveTest, RectanglesFromViewAndArena)
{
    Make(0, 0, 100, 40);
    EXPECT_EQ(move->camera.Get(), cam); // taken from the battle ground
    EXPECT_EQ(move->CameraRect(), (CameraMove::Area{-8, -5, 8, 5}));
    EXPECT_FLOAT_EQ(move->InterRect().xMax, 2.4f);
    EXPECT_FLOAT_EQ(move->InterRect().yMin, -1.5f);
    EXPECT_FLOAT_EQ(move->Threshold(), 0.0356f);
    EXPECT_EQ(move->WordLimitRect(), (CameraMove::Area{8, 5, 92, 35}));
}

// Inside the dead zone the camera stands; outside it moves just far enough
// to bring the aim back to the zone's edge, and never past the limit.
TEST_F(CameraMoveTest, FollowsWithADeadZoneInsideTheArena)
{
    Make(0, 0, 100, 40);
    struct Case {
        const char* label;
        float ax, ay;
        float cx, cy; // camera centre after an immediate follow from (50, 20)
    };
    const Case cases[] = {
        {"inside the dead zone", 52, 21, 50, 20}, {"on the zone's minimum edge", 47.6f, 18.5f, 50, 20},
        {"3 right", 53, 20, 50.6f, 20},           {"4 down", 50, 16, 50, 17.5f},
        {"the arena's corner", 100, 40, 92, 35},  {"beyond the other corner", -30, -30, 8, 5},
    };
    for (const Case& c : cases) {
        cam->SetPosition({50, 20, -10});
        AimAt(c.ax, c.ay);
        move->SetAim(aim);
        move->Follow(true, 1.0f / 60);
        EXPECT_NEAR(At().x, c.cx, 1e-4f) << c.label;
        EXPECT_NEAR(At().y, c.cy, 1e-4f) << c.label;
        EXPECT_FLOAT_EQ(At().z, -10) << c.label;
    }
}

// A new aim jumps in the next rendered frame; afterwards the camera eases
// toward the target, never passes it, and snaps once it is close.
TEST_F(CameraMoveTest, NewAimJumpsThenTheCameraEases)
{
    Make(0, 0, 100, 40);
    AimAt(60, 20);
    move->SetAim(aim);
    Engine::FrameLoop::Step(1.0 / 60);
    EXPECT_NEAR(At().x, 57.6f, 1e-4f);

    AimAt(70, 20); // target centre 67.6
    float last = At().x;
    int frames = 0;
    while (At().x != 67.6f && frames < 600) {
        Engine::FrameLoop::Step(1.0 / 60);
        EXPECT_GT(At().x, last);
        EXPECT_LE(At().x, 67.6f);
        last = At().x;
        ++frames;
    }
    EXPECT_GT(frames, 3);   // eased, not jumped
    EXPECT_LT(frames, 120); // and arrived
    EXPECT_FLOAT_EQ(At().x, 67.6f);

    move->SetAim(nullptr); // no aim: the camera stands
    AimAt(90, 20);
    Engine::FrameLoop::Step(1.0 / 60);
    EXPECT_FLOAT_EQ(At().x, 67.6f);
}

// An arena narrower or lower than the view holds the camera on its centre on
// that axis.
TEST_F(CameraMoveTest, ASmallArenaIsCentred)
{
    Make(0, 0, 10, 40); // 10 wide, the view 16
    EXPECT_EQ(move->WordLimitRect(), (CameraMove::Area{5, 5, 5, 35}));
    for (float ax : {-20.0f, 3.0f, 30.0f}) {
        AimAt(ax, 30);
        move->SetAim(aim);
        move->Follow(true, 1.0f / 60);
        EXPECT_FLOAT_EQ(At().x, 5) << ax;
    }

    cam->SetPosition({0, 0, -10});
    move->SetArena(-2, 0, 2, 4); // after start: measured again at once
    EXPECT_EQ(move->WordLimitRect(), (CameraMove::Area{0, 2, 0, 2}));
}

TEST_F(CameraMoveTest, SmoothingStepStopsAtTheTarget)
{
    Engine::Vector3 v;
    Engine::Vector3 p = CameraMove::SmoothDamp({0, 0, 0}, {10, 0, 0}, v, 0.2f, 1.0f / 60);
    EXPECT_GT(p.x, 0);
    EXPECT_LT(p.x, 10);
    EXPECT_GT(v.x, 0);
    Engine::Vector3 fast{1000, 0, 0};
    p = CameraMove::SmoothDamp({9.9f, 0, 0}, {10, 0, 0}, fast, 0.2f, 1.0f / 60);
    EXPECT_EQ(p.x, 10.0f); // would pass the target: stops on it
    EXPECT_EQ(fast.x, 0.0f);
}

// A battle ground that hands the camera over after the start.
TEST_F(CameraMoveTest, ALateBattleCameraIsTakenAtOnce)
{
    move = Engine::GameObject::Create("CameraMove")->AddComponent<CameraMove>();
    Engine::FrameLoop::Step(1.0 / 60);
    EXPECT_EQ(move->camera.Get(), nullptr);
    move->SetArena(0, 0, 100, 40);
    move->SetBattleCamera(cam);
    EXPECT_EQ(move->camera.Get(), cam);
    EXPECT_EQ(move->WordLimitRect(), (CameraMove::Area{8, 5, 92, 35}));
}

TEST_F(CameraMoveTest, ACameraSetOnTheObjectIsKept)
{
    Engine::Camera* own = Engine::GameObject::Create("Own")->AddComponent<Engine::Camera>();
    move = Engine::GameObject::Create("CameraMove")->AddComponent<CameraMove>();
    move->camera = own;
    move->SetBattleCamera(cam);
    Engine::FrameLoop::Step(1.0 / 60);
    EXPECT_EQ(move->camera.Get(), own);
}

} // namespace
