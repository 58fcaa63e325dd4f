/*
 * Turns the engine's scene events into the game's reactions. The first instance to wake installs
 * the scene-loading hook, sets up windows and reminders, and subscribes; the events then run
 * static functions that choose by build index what to open. The subscription tokens are shared by
 * all instances, so a record of which one subscribed decides who may end them.
 */
#include "shell/GameSceneManager.h"

#include "battle/collision/PlayerCollision.h"
#include "data/DataCenterHooks.h"
#include "data/config/DefaultConfig.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "login/LoginHelper.h"
#include "network/NetConfig.h"
#include "shell/ShellHooks.h"

#include <cstdint>

namespace {

// The scene-event subscriptions of the instance, and the instance that made them.
const void* subscriber = nullptr;
// 0 means no subscription; Unsubscribe puts it back, so a second call does nothing.
std::uint64_t loadedToken = 0;
std::uint64_t unloadedToken = 0;

void Unsubscribe()
{
    if (loadedToken != 0)
        Engine::SceneManager::SceneLoaded().Remove(loadedToken);
    if (unloadedToken != 0)
        Engine::SceneManager::SceneUnloaded().Remove(unloadedToken);
    loadedToken = 0;
    unloadedToken = 0;
    subscriber = nullptr;
}

} // namespace

void GameSceneManager::Awake()
{
    if (instance_.Get() != nullptr) {
        // Removes only this component and leaves its object in place. The return keeps the
        // duplicate from subscribing again, which would handle each scene event twice.
        Engine::Destroy(this);
        return;
    }
    instance_ = Engine::Ref<GameSceneManager>(this);
    // Lets the data layer ask for a scene by plain number without knowing this class.
    DataCenterHooks::LoadScene = [](int sceneId) { LoadScene(static_cast<SceneId>(sceneId)); };
    ShellHooks::InitWindows();
    ShellHooks::InitReminders();
    subscriber = this;
    // The handlers capture no instance and call static functions, so they hold no pointer that
    // could dangle.
    unloadedToken = Engine::SceneManager::SceneUnloaded().Add([](const Engine::Scene&) { OnSceneUnloaded(); });
    loadedToken = Engine::SceneManager::SceneLoaded().Add(
        [](const Engine::Scene& scene, Engine::LoadSceneMode) { OnSceneLoaded(scene.buildIndex); });
}

void GameSceneManager::LoadScene(SceneId id) { Engine::SceneManager::LoadScene(static_cast<int>(id)); }

bool GameSceneManager::IsScene(SceneId id)
{
    return Engine::SceneManager::GetActiveScene().buildIndex == static_cast<int>(id);
}

void GameSceneManager::EnterStartScene(const NetConfig& config)
{
    // The login must have its network settings before the run starts, since the login step is part
    // of it.
    LoginHelper::InitHelper(config);
    EnterStartScene();
}

void GameSceneManager::OnDestroy()
{
    // A duplicate is destroyed too, and without this test it would end the first instance's
    // subscriptions.
    if (subscriber == this)
        Unsubscribe();
}

void GameSceneManager::OnSceneLoaded(int buildIndex)
{
    switch (static_cast<SceneId>(buildIndex)) {
    case SceneId::Start:
        LoginHelper::InitHelper(NetConfig(DefaultConfig::GetString("ServerIp"), DefaultConfig::GetString("TcpPort"),
                                          DefaultConfig::GetString("UdpPort"),
                                          DefaultConfig::GetInt("NetworkTimeout")));
        EnterStartScene();
        break;
    case SceneId::Main: ShellHooks::ShowWindowWithName("MainUI"); break;
    // Catches each build index other than the start scene and the lobby, so a new battle map needs
    // no case here.
    default:
        PlayerCollision::InitConfig();
        ShellHooks::ShowWindowWithName("BattleUI");
        break;
    }
}

void GameSceneManager::OnSceneUnloaded() { ShellHooks::ClearWindowsOnUnload(); }
