#include "shell/ShellComponents.h"

#include "engine/ClassRegistry.h"
#include "shell/PL_Manager.h"

void RegisterShellComponents()
{
    Engine::ClassRegistry::Register<ProgressLoading::PL_Manager>("PL_Manager")
        .Field("LoadingUIObject", &ProgressLoading::PL_Manager::LoadingUIObject)
        .Field("LoadingSceneName", &ProgressLoading::PL_Manager::LoadingSceneName);
}
