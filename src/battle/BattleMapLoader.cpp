/*
 * Holds one static subscription to the store's ready notice; its token, 0 while none is held, is
 * the only state kept here.
 */
#include "battle/BattleMapLoader.h"

#include "battle/BattleManager.h"
#include "data/DataCenter.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"

void BattleMapLoader::Install()
{
    Uninstall();
    token = DataCenter::OnReadyIn.Add(&BattleMapLoader::OnReadyIn);
}

void BattleMapLoader::Uninstall()
{
    if (token != 0)
        DataCenter::OnReadyIn.Remove(token);
    token = 0;
}

void BattleMapLoader::OnReadyIn()
{
    if (DataCenter::BattleReconnection().ReconnectInBattle || BattleManager::Valid())
        return;
    const std::string& map = DataCenter::UIBlackBoard().MapName;
    // An empty name never reaches LoadScene; it ends in the same error log as a failed load.
    if (map.empty() || !Engine::SceneManager::LoadScene(map))
        Engine::Debug::LogError("BattleMapLoader: the battle map \"" + map + "\" cannot be loaded");
}
