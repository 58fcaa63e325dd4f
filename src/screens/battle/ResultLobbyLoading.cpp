/*
 * Rebuilds the loading manager's queue for the way back to the lobby and starts it; old steps are
 * cleared first, since clearing later would drop the new ones too.
 */
#include "screens/battle/ResultLobbyLoading.h"

#include "shell/PL_AsyncSceneLoader.h"
#include "shell/PL_Manager.h"
#include "shell/PL_NextRoundLoading.h"

#include "engine/Debug.h"

#include <memory>

void LoadLobbyFromResult(bool nextRound)
{
    ProgressLoading::PL_Manager* loading = ProgressLoading::PL_Manager::Instance();
    if (loading == nullptr) {
        Engine::Debug::LogError("result windows: no loading manager to go back to the lobby");
        return;
    }
    loading->ClearProcessors();
    auto scene = std::make_shared<ProgressLoading::PL_AsyncSceneLoader>();
    scene->Prepare("Main", 1);
    loading->AddProcessor(scene);
    // Added after the scene step because its work concerns "MainUI" in the lobby.
    if (nextRound) {
        auto round = std::make_shared<ProgressLoading::PL_NextRoundLoading>();
        round->Prepare(std::string("MainUI"));
        loading->AddProcessor(round);
    }
    loading->StartProcessors(true);
}
