#pragma once

// The battle screen on the window fixture: a roster with its tick list and
// entity list, characters made as the battle makes them (without a
// template), the local one's button codes recorded, teams of the three
// colours, and the rooms of the game's room table.

#include "ScreenFixture.h"

#include "battle/BattleHooks.h"
#include "battle/GameTicker.h"
#include "battle/GameTimer.h"
#include "battle/Team.h"
#include "battle/input/IInputSend.h"
#include "battle/input/InputHandle.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "battle/snapshot/EntityManager.h"
#include "core/Messenger.h"
#include "engine/ClassRegistry.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "screens/battle/BattleUI.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace hudtest {

constexpr std::int32_t SoloRoom = 1001;
constexpr std::int32_t TeamRoom = 2001;
constexpr std::uint32_t Me = 31;
constexpr std::uint32_t LeaveRoomRspCommand = 538;

// Every code a player's input handle hands on, in order.
class RecordingInput : public IInputSend {
public:
    explicit RecordingInput(std::vector<int>& codes) : codes_(codes) {}
    void InputSend(int code) override { codes_.push_back(code); }

private:
    std::vector<int>& codes_;
};

inline std::string SpriteName(const Engine::Image* image)
{
    return image != nullptr && image->GetSprite() ? image->GetSprite()->name : std::string();
}
inline bool Shows(const Engine::GameObject* object) { return object != nullptr && object->ActiveInHierarchy(); }
inline bool Shows(const Engine::Component* component)
{
    return component != nullptr && component->gameObject()->ActiveInHierarchy();
}

class HudFixture : public screentest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        DataCenter::sessionId = "session-9";
        DataCenter::MetaData().RoleId = Me;
        DataCenter::UIBlackBoard().BattleMode = LevelMode::Normal;
        DataCenter::UIBlackBoard().SetSelectedRoomId(SoloRoom);
        GameTimer::Instance().Initialize();
        Engine::GameObject* battle = Engine::GameObject::Create("Battle");
        battle->AddComponent<GameTicker>();
        battle->AddComponent<EntityManager>();
        roster = battle->AddComponent<PlayerManager>();
    }
    void TearDown() override
    {
        GUI_Manager::Instance()->HideAllWindow();
        Frame();
        Messenger::Clear();
        DataCenter::UIBlackBoard().BattleMode = LevelMode::Normal;
        DataCenter::_operationHabits = 0;
        ScreenFixture::TearDown();
    }

    // The defaults file of the copy with one value changed.
    void SetDefault(const std::string& key, const std::string& value)
    {
        const std::string path = "Configs/Csv/b_csv/b_default_config";
        std::ifstream in(AssetRoot() / (path + ".csv"));
        std::string csv;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind(key + ",", 0) == 0)
                line = key + "," + value + ",x";
            csv += line + "\n";
        }
        in.close();
        WriteTable(path, csv);
        Engine::Resources::UnloadUnusedAssets();
    }

    // A character in the roster; teamId 1, 2 or 3 puts it into that team.
    Player* Make(std::uint32_t id, const std::string& nickname, int teamId = 0)
    {
        PlayerPrepareInfo info;
        info.playerId = id;
        info.nickname = nickname;
        Player* player = Engine::GameObject::Create("Player" + std::to_string(id))->AddComponent<Player>();
        player->Initialize(info, nullptr);
        if (player->nickname().empty())
            player->SetNickname(nickname);
        roster->AddPlayer(player);
        if (teamId != 0) {
            Team* team = roster->FindTeam(teamId);
            if (team == nullptr) {
                auto made = std::make_unique<Team>();
                made->SetTeamId(teamId);
                team = roster->AddTeam(std::move(made));
            }
            team->Add(player);
            player->team = team;
        }
        return player;
    }
    // The local character, its codes recorded in `codes`.
    Player* MakeLocal(int teamId = 0)
    {
        Player* player = Make(Me, "小蓝", teamId);
        player->comRef.inputHandle->inputSend = std::make_unique<RecordingInput>(codes);
        roster->localPlayer = player;
        return player;
    }

    // Opens the battle screen as the scene manager does, and lets its first
    // frame pass.
    BattleUI* Open()
    {
        auto* screen = Windows().ShowWindowWithName<BattleUI>("BattleUI");
        Frame();
        return screen;
    }
    // Opens it and gives it the local player.
    BattleUI* OpenWithLocal(int teamId = 0)
    {
        Player* local = MakeLocal(teamId);
        BattleUI* screen = Open();
        if (screen != nullptr)
            screen->SetOwnPlayer(*local);
        Frame();
        return screen;
    }

    PlayerManager* roster = nullptr;
    std::vector<int> codes;
};

} // namespace hudtest
