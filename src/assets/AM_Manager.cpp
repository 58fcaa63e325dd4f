/*
 * Hands scene loading and the release of unused resources straight to the engine, so the engine's
 * own answer, a none or a false included, reaches the caller unchanged.
 */
#include "assets/AM_Manager.h"

namespace AssetManage {

std::shared_ptr<Engine::AsyncOperation> AM_Manager::LoadSceneAsync(const std::string& sceneName,
                                                                   Engine::LoadSceneMode mode)
{
    return Engine::SceneManager::LoadSceneAsync(sceneName, mode);
}

bool AM_Manager::LoadSceneSync(const std::string& sceneName, Engine::LoadSceneMode mode)
{
    return Engine::SceneManager::LoadScene(sceneName, mode);
}

void AM_Manager::ReleaseMemory() { Engine::Resources::UnloadUnusedAssets(); }

} // namespace AssetManage
