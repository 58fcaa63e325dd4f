#pragma once

// The result windows on the screen fixture: a roster of the battle that has
// just ended (players with their ranking values, kills, bursts, divisions,
// head icons and coins; teams in team rooms), the logged-in role id 31, and
// a loading manager that records the run the windows start.

#include "ScreenFixture.h"

#include "battle/BattleComponents.h"
#include "battle/GameTicker.h"
#include "battle/RosterQuery.h"
#include "battle/Team.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "battle/snapshot/EntityManager.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_player_levels.h"
#include "shell/PL_AsyncSceneLoader.h"
#include "shell/PL_Manager.h"
#include "shell/PL_NextRoundLoading.h"

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace resulttest {

constexpr std::uint32_t LocalId = 31;

struct Entry {
    std::uint32_t id;
    int teamId = -1;
    int value = 0; // score (score rooms) or crowns
    int kills = 0;
    int bursts = 0;
    std::uint32_t head = 1;
    int division = 1; // b_division_temlate row
    int star = 0;
    int coin = 0;
};

inline std::string TextOf(const Engine::Ref<Engine::Text>& text) { return text ? text->GetText() : std::string(); }
inline std::string SpriteOf(const Engine::Image* image)
{
    return image != nullptr && image->GetSprite() ? image->GetSprite()->name : std::string();
}
inline bool ActiveSelf(const Engine::GameObject* object) { return object != nullptr && object->ActiveSelf(); }

// The level table is read once per process into a fast list: a test that
// rewrites it makes the list be built again, before and after.
inline void ForgetLevelList()
{
    CSV_b_player_levels::LevelFastList.reset();
    CSV_b_player_levels::MaxLevel = 0;
}

class ResultFixture : public screentest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        RegisterBattleComponents();
        ForgetLevelList();
        DataCenter::sessionId = "session";
        DataCenter::MetaData().RoleId = LocalId;
        Engine::GameObject* scene = Engine::GameObject::Create("Battle");
        scene->AddComponent<GameTicker>();
        scene->AddComponent<EntityManager>();
        roster = scene->AddComponent<PlayerManager>();
        battle = scene;
        Engine::GameObject* loader = Engine::GameObject::Create("PL_Manager");
        Engine::SceneManager::KeepAcrossLoads(loader);
        loading = loader->AddComponent<ProgressLoading::PL_Manager>();
    }
    void TearDown() override
    {
        GUI_Manager::Instance()->HideAllWindow();
        Frame();
        // A scene load may have taken the battle's objects already.
        for (const Engine::Ref<Player>& player : made)
            if (player)
                Engine::Destroy(player->gameObject());
        if (battle)
            Engine::Destroy(battle.Get());
        if (loading)
            Engine::Destroy(loading->gameObject());
        Frame();
        RosterQuery::Reset();
        DataCenter::UIBlackBoard().SetSelectedRoomCSV(nullptr);
        ForgetLevelList();
        ScreenFixture::TearDown();
    }

    // The room of the battle (1001 solo score, 1002 solo crowns, 2001 team
    // score, 2002 team crowns, 3001 practice).
    static void SelectRoom(int roomId) { DataCenter::UIBlackBoard().SetSelectedRoomId(roomId); }

    // A player of the roster, ranked by its value.
    Player* Make(const Entry& e)
    {
        PlayerPrepareInfo info;
        info.playerId = e.id;
        info.nickname = "玩家" + std::to_string(e.id);
        info.teamId = e.teamId;
        info.head = e.head;
        info.divisionCsvId = e.division;
        Player* player = Engine::GameObject::Create("Player")->AddComponent<Player>();
        player->Initialize(info, nullptr);
        roster->AddPlayer(player);
        made.emplace_back(player);
        player->headIcon = e.head;
        player->divisionData.ReadFromCsv(e.division);
        player->divisionData.star = e.star;
        player->coin = e.coin;
        player->SetKillCount(e.kills);
        player->SetBreakCount(e.bursts);
        if (const auto& room = DataCenter::UIBlackBoard().SelectedRoomCSV(); room && room->RoomTask == 1)
            player->SetScore(e.value);
        else
            player->SetCrownCount(e.value);
        return player;
    }
    void MakeAll(const std::vector<Entry>& entries)
    {
        for (const Entry& e : entries)
            Make(e);
    }
    // The battle scene went: no roster any more.
    void UnloadBattle()
    {
        Engine::Destroy(battle.Get());
        Frame();
    }

    // The scene steps of the run the loading manager was given.
    std::vector<std::string> LoadingSteps() const
    {
        std::vector<std::string> steps;
        for (const auto& step : loading->Processors()) {
            if (auto* scene = dynamic_cast<ProgressLoading::PL_AsyncSceneLoader*>(step.get()))
                steps.push_back("scene " + scene->SceneName);
            else if (auto* round = dynamic_cast<ProgressLoading::PL_NextRoundLoading*>(step.get()))
                steps.push_back("next round " + round->strParam);
            else
                steps.push_back("other");
        }
        return steps;
    }

    Engine::Ref<Engine::GameObject> battle;
    std::vector<Engine::Ref<Player>> made;
    PlayerManager* roster = nullptr;
    Engine::Ref<ProgressLoading::PL_Manager> loading;
};

} // namespace resulttest
