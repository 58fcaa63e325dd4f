#include "E2eSupport.h"

#include <string>
#include <vector>

#include "core/SceneId.h"
#include "data/DataCenter.h"
#include "engine/SceneManager.h"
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
    auto server = StartServer();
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

} // namespace
} // namespace E2e
