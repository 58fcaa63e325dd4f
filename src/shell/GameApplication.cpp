/*
 * Starts the game's services from the first instance to wake. Awake either claims the instance and
 * runs InitManagers, or gives up its own object; both paths then set the frame timing. The
 * services start one after another on the calling thread, so a later one can rely on what an
 * earlier one set up.
 */
#include "shell/GameApplication.h"

#include "battle/CameraMove.h"
#include "battle/collision/PlayerCollision.h"
#include "battle/movement/Movement.h"
#include "data/DataCenter.h"
#include "data/config/Constants.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "login/LoginHelper.h"
#include "login/PlatformInterface.h"
#include "network/NetworkManager.h"
#include "shell/AlarmClock.h"
#include "shell/AudioManager.h"

#include <string>

namespace {

// One initialisation of the start-up, logged by name as it begins.
void Initialise(const char* name, void (*step)())
{
    // Logged before the call, so when a step fails the last start-up line names it.
    Engine::Debug::Log(std::string("start-up: ") + name);
    step();
}

} // namespace

void GameApplication::Awake()
{
    if (instance_.Get() == nullptr) {
        // Set before InitManagers, so Instance() already answers while the services start.
        instance_ = Engine::Ref<GameApplication>(this);
        Engine::DontDestroyOnLoad(gameObject());
        InitManagers();
    } else {
        Engine::Destroy(gameObject());
    }
    // Reached by a duplicate as well, which just writes the same constants again.
    Engine::Time::SetFixedDeltaTime(1.0f);
    Engine::Time::SetMaximumDeltaTime(1.0f);
    Engine::Application::SetTargetFrameRate(60);
    Engine::Application::SetVSyncCount(0);
}

void GameApplication::InitManagers()
{
    // The store hands its clock to the alarm clock while it registers.
    AlarmClock::InstallStoreClock();
    Initialise("DataCenter.RegisterHandler", &DataCenter::RegisterHandler);
    Initialise("DataCenter.ReadStoreData", &DataCenter::ReadStoreData);
    Initialise("LoginHelper.RegisterHandler", &LoginHelper::RegisterHandler);
    Initialise("NetworkManager.Initialize", [] { Network::NetworkManager::Initialize(); });
    Initialise("PlatformInterface.Setup", &Platform::PlatformInterface::Setup);
    Initialise("Movement.InitConfig", &Movement::InitConfig);
    Initialise("PlayerCollision.InitConfig", &PlayerCollision::InitConfig);
    Initialise("CameraMove.InitConfig", &CameraMove::InitConfig);
    Initialise("Constants.InitConfig", &Constants::InitConfig);
    // Comes after ReadStoreData because the audio manager takes its mute flags from the preference
    // store. The lambda drops the returned pointer, as a step must be a plain function returning
    // void.
    Initialise("AudioManager.CreateInstance", [] { AudioManager::CreateInstance(); });
}
