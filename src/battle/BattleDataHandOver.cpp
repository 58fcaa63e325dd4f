/*
 * Answers the data store's requests through the IBattleHandOver interface: each call for a driver
 * or judge makes a new object, while the restore flag and the practice room go to the shared clock
 * and simulation.
 */
#include "battle/BattleDataHandOver.h"

#include "battle/DriverNormal.h"
#include "battle/GameTimer.h"
#include "battle/NetworkSimulation.h"
#include "battle/TimeJudge.h"

void BattleDataHandOver::Install() { IBattleHandOver::Register(std::make_shared<BattleDataHandOver>()); }

std::shared_ptr<IDriver> BattleDataHandOver::CreateNormalDriver() { return std::make_shared<DriverNormal>(); }

std::shared_ptr<IJudge> BattleDataHandOver::CreateTimeJudge() { return std::make_shared<TimeJudge>(); }

void BattleDataHandOver::SetRestoreWorldState(bool state) { GameTimer::Instance().SetRestoreWorldState(state); }

void BattleDataHandOver::SetupPracticeRoom(std::uint32_t seed)
{
    NetworkSimulation* simulation = NetworkSimulation::Instance();
    simulation->Setup();
    simulation->SetEntry(seed);
}
