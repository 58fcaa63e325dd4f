#pragma once

// The battle screen's leaderboard, hints and revive window on the null
// backend: the screens' fixture with a roster of characters made without a
// template (the logged-in role id 31 is the local player), a selected room
// of a given task and a battle ground with its camera.

#include "ScreenFixture.h"

#include "assets/AssetManager.h"
#include "battle/BattleGround.h"
#include "battle/GameTicker.h"
#include "battle/Team.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "battle/snapshot/EntityManager.h"
#include "core/Messenger.h"
#include "data/config/CSV_b_room_template.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "ui/GUI_Root.h"

#include <memory>
#include <string>
#include <vector>

namespace ranktest {

inline constexpr std::uint32_t kLocalId = 31;

class RankFixture : public screentest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        DataCenter::MetaData().RoleId = kLocalId;
        DataCenter::sessionId = "session-9";
        SelectRoomTask(1);
        battle = Engine::GameObject::Create("Battle");
        battle->AddComponent<GameTicker>();
        battle->AddComponent<EntityManager>();
        roster = battle->AddComponent<PlayerManager>();
        Engine::GameObject* cameraObject = Engine::GameObject::Create("BattleCamera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(5.0f);
        camera->SetAspect(16.0f / 9.0f);
        ground = battle->AddComponent<BattleGround>();
        ground->battleCamera = Engine::Ref<Engine::Camera>(camera);
    }

    void TearDown() override
    {
        Messenger::Clear();
        ScreenFixture::TearDown();
    }

    static void SelectRoomTask(int task)
    {
        auto row = std::make_shared<CSV_b_room_template>();
        row->RoomID = 9000 + task;
        row->RoomTask = task;
        DataCenter::UIBlackBoard().SetSelectedRoomCSV(row);
    }

    // A character in the roster with that id, name and score (or crowns in
    // a crown room), at a world position.
    Player* Make(std::uint32_t id, const std::string& name, int value = 0, Engine::Vector3 at = {})
    {
        PlayerPrepareInfo info;
        info.playerId = id;
        info.nickname = name;
        info.hp = 3;
        Player* player = Engine::GameObject::Create("Player")->AddComponent<Player>();
        player->Initialize(info, nullptr);
        player->transform()->SetPosition(at);
        roster->AddPlayer(player);
        SetValue(player, value);
        return player;
    }
    static void SetValue(Player* player, int value)
    {
        if (DataCenter::UIBlackBoard().SelectedRoomCSV()->RoomTask == 1)
            player->SetScore(value);
        else
            player->SetCrownCount(value);
    }

    // One of this group's templates made under the window root.
    template <class T>
    T* Place(const std::string& templateName)
    {
        auto source = AssetManager::Load<Engine::Template>("GUI/UIPrefab/" + templateName);
        EXPECT_TRUE(source) << templateName;
        if (!source)
            return nullptr;
        Engine::GameObject* made = source->Instantiate(GUI_Root::Instance()->GUIRootObject()->transform());
        EXPECT_NE(made, nullptr) << templateName;
        return made != nullptr ? made->GetComponent<T>() : nullptr;
    }

    Engine::GameObject* battle = nullptr;
    PlayerManager* roster = nullptr;
    BattleGround* ground = nullptr;
    Engine::Camera* camera = nullptr;
};

} // namespace ranktest
