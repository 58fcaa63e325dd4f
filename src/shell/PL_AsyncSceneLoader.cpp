/*
 * Advances a scene load by one stage per Load call: request it, report its progress, then hold
 * briefly before ending.
 */
#include "shell/PL_AsyncSceneLoader.h"

#include "engine/Debug.h"
#include "engine/SceneManager.h"

namespace ProgressLoading {

void PL_AsyncSceneLoader::Prepare(const std::string& text, int)
{
    SceneName = text;
    delayCount = 0;
}

float PL_AsyncSceneLoader::Load()
{
    if (!_StartLoad) {
        _StartLoad = true;
        _Async = Engine::SceneManager::LoadSceneAsync(SceneName, Engine::LoadSceneMode::Single);
        if (_Async)
            _Async->SetAllowSceneActivation(true);
        else
            failed_ = true;
        return 0.0f;
    }
    // No operation was created, so the progress stays at 0 and Failed() tells the manager to stop.
    if (!_Async)
        return 0.0f;
    if (!_Async->IsDone()) {
        // Load runs every frame, so failed_ also keeps the error from being logged again.
        if (_Async->Failed() && !failed_) {
            failed_ = true;
            Engine::Debug::LogError("PL_AsyncSceneLoader: the scene \"" + SceneName + "\" cannot be loaded");
        }
        // A load progress of 0.455 is reported as 0.5.
        return Progress(_Async->Progress() / 0.91f);
    }
    if (delayCount <= 1) {
        ++delayCount;
        return 0.99f;
    }
    return 1.0f;
}

} // namespace ProgressLoading
