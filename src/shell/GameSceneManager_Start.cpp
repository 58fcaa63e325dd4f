#include "shell/GameSceneManager.h"

#include "engine/Debug.h"

void GameSceneManager::EnterStartScene()
{
    Engine::Debug::LogWarning("GameSceneManager: the start-up loading run is not built yet");
}
