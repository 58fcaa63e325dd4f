#include "app/HeadlessClient.h"

#include <memory>
#include <thread>

#include "ai/AIComponents.h"
#include "battle/BattleComponents.h"
#include "battle/BattleHandOver.h"
#include "battle/NetworkSimulation.h"
#include "core/SceneId.h"
#include "data/config/DefaultConfig.h"
#include "data/config/TextLocalization.h"
#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "engine/Presentation.h"
#include "engine/PresentationComponents.h"
#include "engine/SceneManager.h"
#include "login/LoginHelper.h"
#include "login/PlatformInterface.h"
#include "network/NetConfig.h"
#include "network/NetworkHooks.h"
#include "network/NetworkManager.h"
#include "physics/components/PhysicsComponents.h"
#include "presentation/PlayerPresentation.h"
#include "screens/ScreenComponents.h"
#include "screens/ScreenHooks.h"
#include "shell/AudioManager.h"
#include "shell/GameSceneManager.h"
#include "shell/PL_Manager.h"
#include "shell/ShellComponents.h"
#include "ui/UiComponents.h"
#include "ui/UiHooks.h"

namespace {

constexpr auto kFrameInterval = std::chrono::milliseconds(16);

// How the characters look and sound, and how the battle screen learns the
// local player: one per prepared engine.
std::unique_ptr<PlayerPresentation>& CharacterView()
{
    static std::unique_ptr<PlayerPresentation> view;
    return view;
}

} // namespace

void HeadlessClient::Install()
{
    // The network layer's tips name text-table ids (it sits below the tables).
    Network::NetworkHooks::LocalizedText = TextLocalization::GetLocalizationText;
    BattleHandOver::Install();
    // A practice room's inputs go to the local server emulation.
    NetworkSimulation::RegisterSendRoute();
    Engine::RegisterPresentationComponents();
    RegisterPhysicsComponents();
    RegisterBattleComponents();
    RegisterAIComponents();
    RegisterShellComponents();
    RegisterUiComponents();
    RegisterScreenComponents();
    UiHooks::Install();
    ScreenHooks::Install();
    // The battle's music and the local player's sounds play on the audio
    // manager of the start-up.
    AudioManager::InstallHooks();
}

void HeadlessClient::Prepare(Engine::Backend* presentation)
{
    Engine::FrameLoop::Reset();
    Engine::Presentation::SetBackend(presentation);
    Install();
    CharacterView() = std::make_unique<PlayerPresentation>();
    CharacterView()->Install();
}

void HeadlessClient::StartUp(const std::optional<LoginServer>& server, Engine::Backend* presentation)
{
    Prepare(presentation);
    EnterGame(server);
}

void HeadlessClient::EnterGame(const std::optional<LoginServer>& server)
{
    DefaultConfig::ClearOverrides();
    if (server) {
        DefaultConfig::SetOverride("ServerIp", server->ip);
        DefaultConfig::SetOverride("UdpPort", std::to_string(server->udpPort));
        DefaultConfig::SetOverride("NetworkTimeout", std::to_string(server->timeoutMs));
    }
    // The game's path from here: the start scene brings everything up.
    Engine::SceneManager::LoadScene(static_cast<int>(SceneId::Start));
}

bool HeadlessClient::InLobby()
{
    const auto* loading = ProgressLoading::PL_Manager::Instance();
    return GameSceneManager::IsScene(SceneId::Main) && (loading == nullptr || !loading->IsLoading());
}

void HeadlessClient::ShutDown()
{
    UiHooks::Uninstall();
    DefaultConfig::ClearOverrides();
    Engine::Application::Quit();
    Engine::Application::Quitting().Invoke();
    // Without a pump object (a test may have made none) the layer still stops.
    Network::NetworkManager::ClearData();
    Network::NetworkManager::ThreadAbort();
    Engine::FrameLoop::Shutdown();
    CharacterView().reset();
    Engine::Presentation::SetBackend(nullptr);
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
