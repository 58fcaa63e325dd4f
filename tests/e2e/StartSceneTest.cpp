#include "E2eSupport.h"

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "app/HeadlessClient.h"
#include "core/SceneId.h"
#include "data/DataCenter.h"
#include "engine/Presentation.h"
#include "engine/SceneManager.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "shell/GameApplication.h"
#include "shell/GameSceneManager.h"
#include "shell/PL_Manager.h"
#include "shell/ShellHooks.h"

namespace E2e {
namespace {

// The game's own way in: the start scene brings the client up, its loading
// run logs in at the real server and loads the lobby scene.
class StartSceneTest : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        sceneToken = Engine::SceneManager::SceneLoaded().Add(
            [this](const Engine::Scene& scene, Engine::LoadSceneMode) { events.push_back("scene " + scene.name); });
        show = ShellHooks::ShowWindowWithName;
        ShellHooks::ShowWindowWithName = [this](const std::string& name) {
            events.push_back("show " + name);
            return show(name);
        };
    }
    void TearDown() override
    {
        Engine::SceneManager::SceneLoaded().Remove(sceneToken);
        ShellHooks::ShowWindowWithName = show;
        ClientTest::TearDown();
    }

    std::vector<std::string> events;

private:
    std::uint64_t sceneToken = 0;
    decltype(ShellHooks::ShowWindowWithName) show;
};

TEST_F(StartSceneTest, FromTheStartSceneThroughTheLoginToTheLobby)
{
    auto server = StartServer({"--new-player-guide-end", "1"});
    ASSERT_TRUE(server);
    ASSERT_EQ(LogIn(*server), true);
    EXPECT_EQ(events, (std::vector<std::string>{"scene Start", "show PL_LoadingUI", "scene Main", "show MainUI"}));
    EXPECT_TRUE(GameSceneManager::IsScene(SceneId::Main));
    EXPECT_NE(DataCenter::MetaData().RoleId, 0u);
    // The start-up's objects came along into the lobby; the run is over.
    ASSERT_NE(GameApplication::Instance(), nullptr);
    ASSERT_NE(GameSceneManager::Instance(), nullptr);
    ASSERT_NE(ProgressLoading::PL_Manager::Instance(), nullptr);
    EXPECT_FALSE(ProgressLoading::PL_Manager::Instance()->IsLoading());
    EXPECT_EQ(finished, (std::vector<bool>{true}));
}

// Non-background pixels among every second pixel of every second row.
long DrawnSamples(const Engine::SdlBackend& backend, Engine::Color background)
{
    long drawn = 0;
    for (int y = 0; y < 720; y += 2)
        for (int x = 0; x < 1280; x += 2) {
            const Engine::Color c = backend.PixelAt(x, y);
            drawn +=
                std::fabs(c.r - background.r) + std::fabs(c.g - background.g) + std::fabs(c.b - background.b) > 0.05f
                    ? 1
                    : 0;
        }
    return drawn;
}

TEST_F(StartSceneTest, TheLoadingAndTheLobbyAreDrawn)
{
    Engine::SdlBackend::Options options;
    options.offscreen = true;
    options.sound = false;
    Engine::SdlBackend backend(options);
    ASSERT_TRUE(backend.Ok()) << backend.Error();
    Engine::Presentation::SetBackend(&backend);
    // The last frame before the lobby scene loads is the loading run's.
    long loadingDrawn = -1;
    auto token = Engine::SceneManager::SceneLoaded().Add([&](const Engine::Scene& scene, Engine::LoadSceneMode) {
        if (scene.name == "Main" && backend.FramesPresented() > 0) {
            EXPECT_TRUE(backend.SavePng(std::string(QUORVEL_PICTURE_DIR) + "/StartLoading.png"));
            loadingDrawn = DrawnSamples(backend, options.background);
        }
    });
    auto server = StartServer({"--new-player-guide-end", "1"});
    ASSERT_TRUE(server);
    ASSERT_EQ(LogIn(*server), true);
    HeadlessClient::RunFor(std::chrono::milliseconds(200));
    ASSERT_TRUE(backend.SavePng(std::string(QUORVEL_PICTURE_DIR) + "/MainLobby.png"));
    EXPECT_GE(loadingDrawn, 0) << "no frame was drawn during the loading";
    // The lobby scene's background and its main window cover much of the screen.
    EXPECT_GT(DrawnSamples(backend, options.background) * 10, 640L * 360L);
    Engine::SceneManager::SceneLoaded().Remove(token);
    Engine::Presentation::SetBackend(nullptr);
}

} // namespace
} // namespace E2e
