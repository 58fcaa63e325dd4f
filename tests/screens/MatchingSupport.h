#pragma once

// The matching window on the window fixture: a logged-in leader, the team
// room 2001 selected, messages of the gate server in the forms the store
// receives them, and the friend rows read top to bottom.

#include "ScreenFixture.h"

#include "screens/lobby/MatchingFriendItem.h"
#include "screens/lobby/MatchingUI.h"

#include "engine/Image.h"
#include "engine/Sprite.h"

#include "gateproto/gateproto.pb.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace matchingtest {

constexpr std::uint32_t Me = 100;
constexpr std::int32_t TeamRoom = 2001; // "组队积分赛", OpenLevel 5

// Commands of the gate server's answers and notices.
constexpr std::uint32_t FriendStateRspCommand = 565;
constexpr std::uint32_t InviteFriendReplyCommand = 570;
constexpr std::uint32_t TeamListCommand = 574;
constexpr std::uint32_t MatchBeginCommand = 578;

// Player states of a friend.
constexpr std::uint32_t InTeam = 1;
constexpr std::uint32_t InGame = 2;
constexpr std::uint32_t Idle = 3;

struct Member {
    std::uint32_t id;
    std::string name;
    std::uint32_t icon = 1;
};

inline gateproto::TeamList Team(std::uint32_t leader, std::initializer_list<Member> members,
                                std::uint32_t room = TeamRoom)
{
    gateproto::TeamList list;
    list.set_team_leader(leader);
    list.set_game_type(room);
    for (const Member& m : members) {
        gateproto::TeamMem* mem = list.add_team_list();
        mem->set_mem_id(m.id);
        mem->set_mem_name(m.name);
        mem->set_icon(m.icon);
    }
    return list;
}

struct Friend {
    std::uint32_t id;
    std::string name;
    std::uint32_t online = 1;
    std::uint32_t state = Idle;
    std::uint32_t division = 4;
    std::uint32_t level = 10;
    std::uint32_t icon = 2;
};

inline std::shared_ptr<gateproto::FriendStateRsp> FriendStates(const std::vector<Friend>& friends)
{
    auto rsp = std::make_shared<gateproto::FriendStateRsp>();
    for (const Friend& f : friends) {
        gateproto::FriendStateViewUnit* unit = rsp->add_friend_states();
        unit->set_role_id(f.id);
        unit->set_name(f.name);
        unit->set_is_online(f.online);
        unit->set_is_in_team(f.state);
        unit->set_divison(f.division);
        unit->set_level(f.level);
        unit->set_icon_id(f.icon);
    }
    return rsp;
}

inline std::string SpriteName(const Engine::Image* image)
{
    return image != nullptr && image->GetSprite() ? image->GetSprite()->name : std::string();
}

inline bool Shows(const Engine::Component* component)
{
    return component != nullptr && component->gameObject()->ActiveInHierarchy();
}
inline bool Shows(const Engine::GameObject* object) { return object != nullptr && object->ActiveInHierarchy(); }

// The game's room table with one room's OpenLevel and TeamText changed.
inline std::string RoomTableWith(std::int32_t roomId, const std::string& openLevel, const std::string& teamText)
{
    std::ifstream in(
        screentest::fs::path(std::getenv("QUORVEL_SOURCE_DIR") != nullptr ? std::getenv("QUORVEL_SOURCE_DIR") : ".") /
        "assets/Configs/Csv/B_csv/b_room_template.csv");
    std::string csv;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(std::to_string(roomId) + ",", 0) == 0) {
            std::vector<std::string> cells;
            std::stringstream cellsIn(line);
            for (std::string cell; std::getline(cellsIn, cell, ',');)
                cells.push_back(cell);
            cells.at(6) = openLevel; // OpenLevel
            cells.at(14) = teamText; // TeamText
            line.clear();
            for (std::size_t i = 0; i < cells.size(); ++i)
                line += (i == 0 ? "" : ",") + cells[i];
        }
        csv += line + "\n";
    }
    return csv;
}

class MatchingFixture : public screentest::ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        warningToken_ =
            Engine::Debug::AddLogHandler([this](const std::string& m, const std::string&, Engine::LogType t) {
                if (t == Engine::LogType::Warning)
                    warnings.push_back(m);
            });
        DataCenter::sessionId = "session-7";
        PlayerMetaData& me = DataCenter::MetaData();
        me.RoleId = Me;
        me.NikeName = "小蓝";
        me.HeadIconId = 3;
        DataCenter::UIBlackBoard().SetSelectedRoomId(TeamRoom);
    }
    void TearDown() override
    {
        Engine::Debug::RemoveLogHandler(warningToken_);
        ScreenFixture::TearDown();
    }

    // WriteTable for a table already read: the text cached by the resource
    // loader goes too.
    void RewriteTable(const std::string& resourcePath, const std::string& csv)
    {
        WriteTable(resourcePath, csv);
        Engine::Resources::UnloadUnusedAssets();
    }

    // Opens the window and hands it the team list, as the main window does.
    MatchingUI* Open(const gateproto::TeamList& list)
    {
        auto* window = Windows().ShowWindowWithName<MatchingUI>("MatchingUI");
        if (window != nullptr)
            window->OnTeamPlayersChange(list);
        Frame();
        return window;
    }
    MatchingUI* OpenAsLeader() { return Open(Team(Me, {{Me, "小蓝", 3}})); }

    // The gate server's answer to the friend-state request, then a frame for
    // the list to rebuild its rows.
    void SendFriends(const std::vector<Friend>& friends)
    {
        Dispatch(FriendStateRspCommand, FriendStates(friends));
        Frame();
    }
    void Reply(std::uint32_t invitee, std::uint32_t result)
    {
        auto notice = std::make_shared<gateproto::InviteFriendReplyNtf>();
        notice->set_beinviter_id(invitee);
        notice->set_result(result);
        Dispatch(InviteFriendReplyCommand, notice);
        Frame();
    }

    // The shown rows, top to bottom.
    static std::vector<MatchingFriendItem*> Rows(const MatchingUI& window)
    {
        std::vector<MatchingFriendItem*> rows;
        for (MatchingFriendItem* row : window.gameObject()->GetComponentsInChildren<MatchingFriendItem>())
            rows.push_back(row);
        std::sort(rows.begin(), rows.end(), [](MatchingFriendItem* a, MatchingFriendItem* b) {
            return a->transform()->LocalPosition().y > b->transform()->LocalPosition().y;
        });
        return rows;
    }
    static std::vector<std::string> RowNames(const MatchingUI& window)
    {
        std::vector<std::string> names;
        for (MatchingFriendItem* row : Rows(window))
            names.push_back(row->NameTxt->GetText());
        return names;
    }
    static MatchingFriendItem* Row(const MatchingUI& window, const std::string& name)
    {
        for (MatchingFriendItem* row : Rows(window))
            if (row->NameTxt->GetText() == name)
                return row;
        return nullptr;
    }
    // Drags the pointer from the centre of the control by the offset (screen
    // points), in steps of one frame each.
    static void Drag(const Engine::Component& control, Engine::Vector2 offset, int steps = 10)
    {
        const Engine::Vector2 from = uidriver::CentreOf(control);
        Engine::Input::QueuePointerDown(0, from);
        Engine::FrameLoop::Step(1.0 / 60.0);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Engine::Input::QueuePointerMove(0, {from.x + offset.x * t, from.y + offset.y * t});
            Engine::FrameLoop::Step(1.0 / 60.0);
        }
        Engine::Input::QueuePointerUp(0, {from.x + offset.x, from.y + offset.y});
        Engine::FrameLoop::Step(1.0 / 60.0);
    }
    // The two countdown digits of a row ("15").
    static std::string Count(const MatchingFriendItem& row)
    {
        return row.CountTimeTxt.at(0)->GetText() + row.CountTimeTxt.at(1)->GetText();
    }

    std::vector<std::string> warnings;

private:
    Engine::Debug::Token warningToken_ = 0;
};

} // namespace matchingtest
