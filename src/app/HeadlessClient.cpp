#include "app/HeadlessClient.h"

#include <memory>
#include <thread>

#include "ai/AIComponents.h"
#include "battle/BattleComponents.h"
#include "battle/BattleHandOver.h"
#include "battle/BattleMapLoader.h"
#include "battle/CameraMove.h"
#include "battle/NetworkSimulation.h"
#include "battle/collision/PlayerCollision.h"
#include "battle/movement/Movement.h"
#include "data/DataCenter.h"
#include "data/config/Constants.h"
#include "data/config/DefaultConfig.h"
#include "data/config/TextLocalization.h"
#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "engine/SceneManager.h"
#include "login/LoginHelper.h"
#include "login/PlatformInterface.h"
#include "network/NetConfig.h"
#include "network/NetworkHooks.h"
#include "network/NetworkManager.h"
#include "physics/components/PhysicsComponents.h"

namespace {

constexpr auto kFrameInterval = std::chrono::milliseconds(16);
// Build indices of the start and main scenes.
constexpr int kStartSceneIndex = 0;
constexpr int kMainSceneIndex = 1;

} // namespace

void HeadlessClient::StartUp()
{
    Engine::FrameLoop::Reset();
    DataCenter::RegisterHandler();
    DataCenter::ReadStoreData();
    LoginHelper::RegisterHandler();
    Network::NetworkManager::Initialize();
    Platform::PlatformInterface::Setup();
    Movement::InitConfig();
    PlayerCollision::InitConfig();
    CameraMove::InitConfig();
    Constants::InitConfig();
    // The network layer's tips name text-table ids (it sits below the tables).
    Network::NetworkHooks::LocalizedText = TextLocalization::GetLocalizationText;
    BattleHandOver::Install();
    // A practice room's inputs go to the local server emulation.
    NetworkSimulation::RegisterSendRoute();
    RegisterPhysicsComponents();
    RegisterBattleComponents();
    RegisterAIComponents();
    BattleMapLoader::Install();
    // Every scene but the start scene and the main scene (the tutorial and
    // the battle maps) reads the collision settings again when it has loaded.
    Engine::SceneManager::SceneLoaded().Add([](const Engine::Scene& scene, Engine::LoadSceneMode) {
        if (scene.buildIndex != kStartSceneIndex && scene.buildIndex != kMainSceneIndex)
            PlayerCollision::InitConfig();
    });
}

void HeadlessClient::ShutDown()
{
    BattleMapLoader::Uninstall();
    Engine::Application::Quit();
    Engine::Application::Quitting().Invoke();
    // Without a pump object (a test may have made none) the layer still stops.
    Network::NetworkManager::ClearData();
    Network::NetworkManager::ThreadAbort();
    Engine::FrameLoop::Shutdown();
    Platform::PlatformInterface::Teardown();
    LoginHelper::UnregisterHandler();
}

void HeadlessClient::InitLogin(const std::string& serverIp, std::uint16_t udpPort, int timeoutMs)
{
    // The TCP port is the defaults file's; it is only stored (no traffic goes over TCP).
    LoginHelper::InitHelper(
        NetConfig(serverIp, DefaultConfig::GetString("TcpPort"), std::to_string(udpPort), timeoutMs));
}

void HeadlessClient::BeginLogin(std::function<void(bool)> done)
{
    auto platformToken = std::make_shared<std::uint64_t>(0);
    auto finishedToken = std::make_shared<std::uint64_t>(0);
    *platformToken = Platform::PlatformInterface::OnPlatformLoginCallback.Add(
        [platformToken, finishedToken, done = std::move(done)](const std::string&) {
            Platform::PlatformInterface::OnPlatformLoginCallback.Remove(*platformToken);
            *finishedToken = LoginHelper::OnFinished.Add([finishedToken, done](bool success) {
                LoginHelper::OnFinished.Remove(*finishedToken);
                done(success);
            });
            LoginHelper::StartLogin();
        });
    Platform::PlatformInterface::CallPlatformLogin();
}

bool HeadlessClient::RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience)
{
    auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        Engine::FrameLoop::Frame();
        std::this_thread::sleep_for(kFrameInterval);
    }
    return true;
}

void HeadlessClient::RunFor(std::chrono::milliseconds duration)
{
    RunUntil([] { return false; }, duration);
}
