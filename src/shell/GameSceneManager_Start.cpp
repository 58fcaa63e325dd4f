/*
 * Queues the start-up run as three steps, assets, login and the lobby scene, and starts it, or
 * logs an error and does nothing without a manager.
 */
#include "shell/GameSceneManager.h"

#include "core/SceneId.h"
#include "engine/Debug.h"
#include "shell/PL_AssetLoading.h"
#include "shell/PL_AsyncSceneLoader.h"
#include "shell/PL_LoginProgress.h"
#include "shell/PL_Manager.h"

#include <memory>

void GameSceneManager::EnterStartScene()
{
    using namespace ProgressLoading;
    PL_Manager* manager = PL_Manager::Instance();
    if (manager == nullptr) {
        Engine::Debug::LogError("GameSceneManager: no PL_Manager for the start-up loading run");
        return;
    }
    // New steps for each run, because the scene loader keeps its started and failed flags.
    auto assets = std::make_shared<PL_AssetLoading>();
    assets->Prepare("");
    auto login = std::make_shared<PL_LoginProgress>();
    auto scene = std::make_shared<PL_AsyncSceneLoader>();
    scene->Prepare("Main", static_cast<int>(SceneId::Main));
    // Clears the steps of an earlier run so that they do not run again before these.
    manager->ClearProcessors();
    manager->AddProcessor(assets);
    manager->AddProcessor(login);
    manager->AddProcessor(scene);
    manager->StartProcessors(true);
}
