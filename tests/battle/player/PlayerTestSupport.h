#pragma once

// Characters without a map: a roster (with the tick list and the snapshot
// entity list) on a fresh engine, the defaults file and tables written for
// the test, the game values at their start values, the battle clock and the
// battle random generator reset, and the logged-in role id 31.

#include "../../data/config/TempAssets.h"
#include "../BattleServicesSupport.h"

#include "battle/BattleHooks.h"
#include "battle/GameTicker.h"
#include "battle/GameTimer.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "battle/snapshot/EntityManager.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_division_temlate.h"
#include "data/config/CSV_b_head_icon.h"
#include "data/config/CSV_b_skin_template.h"
#include "data/config/CSV_c_ai_template.h"
#include "data/config/CSV_c_elem_ground.h"
#include "data/config/Constants.h"
#include "data/config/DefaultConfig.h"
#include "engine/GameObject.h"
#include "random/BattleRandom.h"

#include <string>
#include <vector>

namespace playertest {

inline void ResetTables()
{
    DefaultConfig::Unload();
    CSV_b_division_temlate::Recycle();
    CSV_b_head_icon::Recycle();
    CSV_b_skin_template::Recycle();
    CSV_c_ai_template::Recycle();
    CSV_c_ai_template::groupList.clear();
    CSV_c_ai_template::weightReady = false;
    CSV_c_elem_ground::Recycle();
}

class PlayerTest : public battletest::ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        ResetTables();
        assets.Write("Configs/Csv/b_csv/b_default_config", "Name,Value,Description\nname,value,text\n"
                                                           "DropCrownWhenDead,30,x\nCrownPickRadius,150,x\n"
                                                           "CrownDrawCrownForce,3000,x\nCrownDrawSpeedSLimit,1200,x\n");
        assets.Write("Configs/Csv/C_csv/c_elem_ground", "groundId,name\nid,name\n7,Grass\n");
        Constants::BurstBalloonScore = 10;
        Constants::KillPlayerScore = 5;
        Constants::KilledBySpecialObj = 10;
        Constants::CrownStartSpeedLimit = 1000;
        Constants::NameMaxNum = 14;
        DataCenter::MetaData().RoleId = 31;
        DataCenter::UIBlackBoard().SetSelectedRoomType(PbCommon::E_Room_Single);
        GameTimer::Instance().Initialize();
        BattleRandom::Instance().Initialize(1);
        BattleHooks::ShowWindowWithName = [this](const std::string& name) { windows.push_back("show " + name); };
        BattleHooks::HideWindowWithName = [this](const std::string& name) { windows.push_back("hide " + name); };
        Engine::GameObject* object = Engine::GameObject::Create("Battle");
        object->AddComponent<GameTicker>();
        object->AddComponent<EntityManager>();
        roster = object->AddComponent<PlayerManager>();
    }

    void TearDown() override
    {
        Engine::FrameLoop::Reset();
        BattleHooks::ResetToDefaults();
        DataCenter::UIBlackBoard().SetSelectedRoomType(PbCommon::E_Room_Single);
        ResetTables();
        ServicesTest::TearDown();
    }

    // A character made as the battle manager makes it, without a template,
    // in the roster; with hp as its entry description's balloons.
    Player* Make(std::uint32_t id, int teamId = -1, bool isAI = false, int hp = 3)
    {
        PlayerPrepareInfo info;
        info.playerId = id;
        info.nickname = "P" + std::to_string(id);
        info.teamId = teamId;
        info.isAI = isAI;
        info.hp = hp;
        Player* player = Engine::GameObject::Create("Player")->AddComponent<Player>();
        player->Initialize(info, nullptr);
        roster->AddPlayer(player);
        return player;
    }

    // Steps the battle clock by one step of raw 6553 (0.1 s truncated).
    static void Step(Player* player)
    {
        GameTimer::Instance().UpdateTime(DFloat::FromRaw(6553));
        player->Tick();
    }

    TempAssets assets;
    PlayerManager* roster = nullptr;
    std::vector<std::string> windows;
};

} // namespace playertest
