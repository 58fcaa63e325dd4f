#include "shell/ShellComponents.h"

#include "engine/ClassRegistry.h"
#include "shell/GameApplication.h"
#include "shell/GameSceneManager.h"

void RegisterShellComponents()
{
    Engine::ClassRegistry::Register<GameApplication>("GameApplication");
    Engine::ClassRegistry::Register<GameSceneManager>("GameSceneManager");
}
