#include "shell/ShellComponents.h"

#include "engine/ClassRegistry.h"
#include "shell/AudioManager.h"
#include "shell/ButtonSound.h"
#include "shell/PL_Manager.h"

void RegisterShellComponents()
{
    AudioManager::Register();
    ButtonSound::Register();
    Engine::ClassRegistry::Register<ProgressLoading::PL_Manager>("PL_Manager")
        .Field("LoadingUIObject", &ProgressLoading::PL_Manager::LoadingUIObject)
        .Field("LoadingSceneName", &ProgressLoading::PL_Manager::LoadingSceneName);
}
