/*
 * Binds class names to component types in the engine's registry. PL_Manager is registered without
 * its namespace, and its two listed fields are bound by member pointer; AudioManager and
 * ButtonSound register through their own functions.
 */
#include "shell/ShellComponents.h"

#include "engine/ClassRegistry.h"
#include "shell/AudioManager.h"
#include "shell/ButtonSound.h"
#include "shell/GameApplication.h"
#include "shell/GameSceneManager.h"
#include "shell/PL_Manager.h"

void RegisterShellComponents()
{
    Engine::ClassRegistry::Register<GameApplication>("GameApplication");
    Engine::ClassRegistry::Register<GameSceneManager>("GameSceneManager");
    Engine::ClassRegistry::Register<ProgressLoading::PL_Manager>("PL_Manager")
        .Field("LoadingUIObject", &ProgressLoading::PL_Manager::LoadingUIObject)
        .Field("LoadingSceneName", &ProgressLoading::PL_Manager::LoadingSceneName);
    AudioManager::Register();
    ButtonSound::Register();
}
