// An offscreen picture of a battle on every map, saved as a PNG beside the
// test binary: the characters stand where the camera shows them, each a
// body in its colour under its balloons.
#include "BattleSceneSupport.h"

#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "engine/Camera.h"
#include "engine/Presentation.h"
#include "engine/Transform.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "presentation/PlayerPresentation.h"

#include <cmath>

namespace battletest {
namespace {

// Pixels of the colour (within a small tolerance) in the box around a
// screen point.
int CountNear(const Engine::SdlBackend& backend, Engine::Vector2 centre, int halfWidth, int halfHeight,
              Engine::Color want)
{
    int count = 0;
    // Both ends are included, so half sizes of 40 and 45 cover 81 x 91 pixels.
    for (int y = static_cast<int>(centre.y) - halfHeight; y <= static_cast<int>(centre.y) + halfHeight; ++y) {
        for (int x = static_cast<int>(centre.x) - halfWidth; x <= static_cast<int>(centre.x) + halfWidth; ++x) {
            // Parts of the box outside the 1280 x 720 picture are skipped, never read.
            if (x < 0 || y < 0 || x >= 1280 || y >= 720)
                continue;
            const Engine::Color c = backend.PixelAt(x, y);
            // Alpha is ignored, and 0.05 allows about 12 of 255 levels per channel.
            if (std::fabs(c.r - want.r) < 0.05f && std::fabs(c.g - want.g) < 0.05f && std::fabs(c.b - want.b) < 0.05f)
                ++count;
        }
    }
    return count;
}

class BattlePictureTest : public BattleSceneTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        BattleSceneTest::SetUp();
        Engine::SdlBackend::Options options;
        options.offscreen = true;
        backend = std::make_unique<Engine::SdlBackend>(options);
        // A fatal failure in SetUp keeps the test body from running without a working backend.
        ASSERT_TRUE(backend->Ok()) << backend->Error();
        Engine::Presentation::SetBackend(backend.get());
        view.Install();
    }
    void TearDown() override
    {
        // The view and the backend are both detached first, as they were registered by plain
        // pointer. The backend object itself is kept until the base class has torn down the scene.
        IPlayerView::ClearCurrent(&view);
        Engine::Presentation::SetBackend(nullptr);
        BattleSceneTest::TearDown();
        backend.reset();
    }

    std::unique_ptr<Engine::SdlBackend> backend;
    PlayerPresentation view;
};

TEST_P(BattlePictureTest, TheCharactersAreDrawnWithBodiesAndBalloonsWhereTheCameraShowsThem)
{
    const std::string map = GetParam();
    Ready();
    ASSERT_TRUE(Engine::SceneManager::LoadScene(map));
    Frame();
    Send(1, {{31, 5}, {32, 6}, {33, 7}});
    Send(40);
    // Send only queues battle frames; these rendered frames give the driver time to step through
    // the 41 sent.
    for (int i = 0; i < 90; ++i)
        Frame();
    // Saved ahead of the pixel checks, so a failing map still leaves its picture to look at.
    ASSERT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/" + map + ".png"));

    const Engine::Camera* camera = Engine::Camera::Current();
    ASSERT_NE(camera, nullptr);
    const Engine::Color balloonRed{1.0f, 91.0f / 255, 110.0f / 255, 1.0f};
    const Engine::Color bodyColour{242.0f / 255, 226.0f / 255, 196.0f / 255, 1.0f};
    int shown = 0;
    for (std::uint32_t id : {31u, 32u, 33u}) {
        Player* player = PlayerManager::Instance()->GetPlayer(id);
        ASSERT_NE(player, nullptr) << id;
        const Engine::Vector2 body = camera->WorldToScreenPoint(player->body->transform()->Position());
        const Engine::Vector2 balloon = camera->WorldToScreenPoint(player->ballooon->transform()->Position());
        // The top margin of 180 is the widest because the balloon box reaches 70 + 50 = 120 pixels
        // above the balloon's own point.
        const bool onScreen = body.x > 60 && body.x < 1220 && body.y > 180 && body.y < 680;
        // Only the local player has to be in view; the others may stand elsewhere on a large map
        // and are then skipped.
        if (id == 31) {
            EXPECT_TRUE(onScreen) << map << ": the camera follows the local player";
        }
        if (!onScreen)
            continue;
        ++shown;
        // A body 70 x 80 and three balloons of 34 x 40 above it (the balloon's
        // pivot is at the bottom of its strings).
        EXPECT_GT(CountNear(*backend, body, 40, 45, bodyColour), 1200) << map << " player " << id;
        // One balloon fills at most 34 x 40 = 1360 pixels, so passing 1500 takes more than a
        // single balloon.
        EXPECT_GT(CountNear(*backend, {balloon.x, balloon.y - 70}, 50, 50, balloonRed), 1500)
            << map << " player " << id;
    }
    // Without this, a run in which everyone was skipped would have checked no colours.
    EXPECT_GE(shown, 1);
}

// Each string is at once scene name, picture file name and test name suffix, so it must be unique
// and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Maps, BattlePictureTest,
                         ::testing::Values("Map_CandyTown", "Map_Grassland", "Map_WindValley", "TestArena"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

} // namespace
} // namespace battletest
