#include "battle/SingleEnterOperation.h"

#include "battle/BattleManager.h"
#include "battle/IAISpawner.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "engine/GameObject.h"
#include "random/BattleRandom.h"

void SingleEnterOperation::Operation(std::deque<EnterMessage::Ptr>& enterQueue)
{
    while (!enterQueue.empty()) {
        EnterMessage::Ptr em = std::move(enterQueue.front());
        enterQueue.pop_front();
        PlayerManager* roster = PlayerManager::Instance();
        Player* player = roster != nullptr ? roster->GetPlayer(em->playerId) : nullptr;
        BattleRandom::Instance().Initialize(static_cast<int>(em->seed));
        if (player != nullptr && !player->isAIPlayer) {
            player->RefreshName(em->nickname); // rejoining: keeps its state
            EnterMessage::Despawn(std::move(em));
            continue;
        }
        if (player != nullptr) {
            roster->RemovePlayer(player);
            if (player->comRef.movement)
                player->comRef.movement->GoFaraway();
            player->Death();
            Engine::Destroy(player->gameObject());
        }
        NewPlayerIn(*em);
        EnterMessage::Despawn(std::move(em));
    }
}

void SingleEnterOperation::NewPlayerIn(const EnterMessage& em)
{
    BattleManager* manager = BattleManager::Instance();
    if (manager == nullptr)
        return;
    PlayerPrepareInfo info = PlayerPrepareInfo::CreateData(em);
    info.teamId = 0;
    EnterLife(*manager->SpawnPlayer(info));
    PlayerManager* roster = PlayerManager::Instance();
    if (roster != nullptr && roster->GetPlayerCount() == 1 && roster->GetAIPlayerCount() == 0) {
        if (IAISpawner* spawner = IAISpawner::Current())
            spawner->GenerateStartAI(em.divisionCsvId, em.star);
    }
}
