/*
 * Answers the data store's requests about the battle. Drivers and judges are made anew for each
 * call, the clock and the simulation are shared instances, and questions about players go to the
 * current PlayerManager. No roster is kept here, so the answers follow whichever one exists at the
 * moment of the call.
 */
#include "battle/BattleHandOver.h"

#include "battle/DriverNormal.h"
#include "battle/GameTimer.h"
#include "battle/NetworkSimulation.h"
#include "battle/TimeJudge.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"

void BattleHandOver::Install() { IBattleHandOver::Register(std::make_shared<BattleHandOver>()); }

std::shared_ptr<IDriver> BattleHandOver::CreateNormalDriver() { return std::make_shared<DriverNormal>(); }

std::shared_ptr<IJudge> BattleHandOver::CreateTimeJudge() { return std::make_shared<TimeJudge>(); }

void BattleHandOver::SetRestoreWorldState(bool state) { GameTimer::Instance().SetRestoreWorldState(state); }

void BattleHandOver::SetupPracticeRoom(std::uint32_t seed)
{
    NetworkSimulation* simulation = NetworkSimulation::Instance();
    simulation->Setup();
    simulation->SetEntry(seed);
}

std::optional<IBattleHandOver::LocalPlayerResult> BattleHandOver::GetLocalPlayerResult()
{
    PlayerManager* roster = PlayerManager::Instance();
    // None tells the store that there is no result at all, which a score of 0 could not.
    if (roster == nullptr || roster->localPlayer == nullptr)
        return std::nullopt;
    return LocalPlayerResult{roster->localPlayer->score(), roster->localPlayer->crownCount()};
}

bool BattleHandOver::IsInRoster(std::uint64_t playerId)
{
    PlayerManager* roster = PlayerManager::Instance();
    return roster != nullptr && roster->GetPlayer(playerId) != nullptr;
}
