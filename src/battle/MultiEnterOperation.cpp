/*
 * Applies a frame's entries to the roster in queue order, then completes the teams once. The order
 * matters because every entry reseeds the shared random generator, which later draws depend on.
 * Bots come after all entries of the frame, so they take only places that no entry filled.
 */
#include "battle/MultiEnterOperation.h"

#include "battle/BattleManager.h"
#include "battle/IAISpawner.h"
#include "battle/Team.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "random/BattleRandom.h"

#include <memory>

void MultiEnterOperation::Operation(std::deque<EnterMessage::Ptr>& enterQueue)
{
    if (enterQueue.empty())
        return;
    PlayerManager* roster = PlayerManager::Instance();
    BattleManager* manager = BattleManager::Instance();
    while (!enterQueue.empty()) {
        EnterMessage::Ptr em = std::move(enterQueue.front());
        enterQueue.pop_front();
        Player* player = roster != nullptr ? roster->GetPlayer(em->playerId) : nullptr;
        // Seeded before the spawn, so EnterLife draws the spawn point from this entry's seed; a
        // mere rename reseeds too.
        BattleRandom::Instance().Initialize(static_cast<int>(em->seed));
        if (player == nullptr) {
            if (manager != nullptr)
                EnterLife(*manager->SpawnPlayer(PlayerPrepareInfo::CreateData(*em)));
        } else {
            player->RefreshName(em->nickname);
        }
        EnterMessage::Despawn(std::move(em));
    }
    // Without a roster isFirst stays true, and a later frame with entries can still fill the
    // teams.
    if (!isFirst || roster == nullptr)
        return;
    isFirst = false;
    IAISpawner* spawner = IAISpawner::Current();
    for (int teamId = 1; teamId <= teamTotalCount; ++teamId) {
        Team* team = roster->FindTeam(teamId);
        if (team == nullptr) {
            auto made = std::make_unique<Team>();
            made->SetTeamId(teamId);
            team = roster->AddTeam(std::move(made));
        }
        // One bot per empty place, counted before the fill: a spawner that
        // adds no member cannot keep the loop going.
        const int missing = teamTotalPlayerCount - team->GetPlayerCount();
        for (int i = 0; i < missing && spawner != nullptr; ++i)
            spawner->GenerateAI(teamId);
    }
    roster->AdjustUITeamList();
}
