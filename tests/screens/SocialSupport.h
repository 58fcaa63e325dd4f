/*
 * Builds friend records from short profiles, delivers them to the game as dispatched server
 * answers, and finds and taps the entries the friends window draws from them. A test normally
 * gives a list, shows a window and then looks an entry up by its drawn name, so the lookups see
 * what the player sees and not what the store holds. The session id set in SetUp is shared with
 * the requests made by ForRole, and SetDefault sets it again after clearing the store.
 */
#pragma once

// The friends windows' side of the window fixture: friend records, the social
// data's answers, and the entries of the friends window as they are drawn.

#include "ScreenFixture.h"

#include "screens/lobby/GUI_SocialUI.h"
#include "screens/lobby/GUI_Social_AddFriendUI.h"
#include "screens/lobby/GUI_Social_FriendItem.h"
#include "ui/GUI_ScrollItem.h"

#include "gateproto/gateproto.pb.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace socialtest {

// The tests fill this by position, so the field order matters: {101, "星河漫步", 12, false, 5, 15} is
// level 12, offline, division 5 with 15 stars. Swapping two fields of the same type would still
// compile and change every list.
struct FriendProfile {
    std::uint32_t roleId = 0;
    std::string name;
    std::uint32_t level = 1;
    bool online = false;
    std::uint32_t division = 1;
    std::uint32_t stars = 0;
};

// The values a profile does not name are derived from the role id, so they differ between players
// yet stay the same on every run. Role 52013 gets icon 1 + 52013 % 12 = 6 and 40 + 52013 % 100 =
// 53 games.
inline gateproto::FriendInfo Friend(const FriendProfile& profile)
{
    gateproto::FriendInfo info;
    info.set_role_id(profile.roleId);
    info.set_game_name(profile.name);
    info.set_level(profile.level);
    info.set_online(profile.online ? 1 : 0);
    info.set_division(profile.division);
    info.set_star_num(profile.stars);
    info.set_icon_id(1 + profile.roleId % 12);
    info.set_game_times(40 + profile.roleId % 100);
    info.set_max_break_num(3 + profile.roleId % 7);
    info.set_max_kill_num(1 + profile.roleId % 5);
    info.set_max_crown_num(2 + profile.roleId % 9);
    info.set_skin_num(4 + profile.roleId % 6);
    return info;
}

class SocialFixture : public screentest::ScreenFixture {
protected:
    static constexpr const char* kSession = "session-7";

    void SetUp() override
    {
        ScreenFixture::SetUp();
        DataCenter::sessionId = kSession;
    }

    // The social data's answers, as the gate server would send them.
    static void GiveFriends(const std::vector<FriendProfile>& friends)
    {
        // Entries are added in the order given. An empty vector still dispatches an answer, one
        // with no friends in it.
        auto rsp = std::make_shared<gateproto::FriendListRsp>();
        for (const FriendProfile& profile : friends)
            *rsp->add_friend_list() = Friend(profile);
        Dispatch(549, rsp);
    }
    static void GiveApplications(const std::vector<FriendProfile>& applicants)
    {
        auto rsp = std::make_shared<gateproto::FriendApplyListRsp>();
        for (const FriendProfile& profile : applicants)
            *rsp->add_apply_list() = Friend(profile);
        Dispatch(551, rsp);
    }
    // Works for request types that have both a session id and a role id; others do not compile.
    // The result is passed to Dispatch beside the answer, to say which player was asked for.
    template <class Request>
    static std::shared_ptr<Request> ForRole(std::uint32_t roleId)
    {
        auto request = std::make_shared<Request>();
        request->set_session_id(kSession);
        request->set_role_id(roleId);
        return request;
    }

    // Rewrites one key of the defaults file and makes the store anew, so that
    // the social data reads it.
    void SetDefault(const std::string& key, const std::string& value)
    {
        const auto path = AssetRoot() / "Configs/Csv/b_csv/b_default_config.csv";
        std::ifstream in(path, std::ios::binary);
        std::string line;
        std::ostringstream out;
        while (std::getline(in, line)) {
            // The comma is part of the match, so a key does not match a longer one that starts
            // with it. With key "NameMaxNum" and value "14" the line becomes "NameMaxNum,14," and
            // its description is left empty. A key that is not in the file changes no value.
            if (line.rfind(key + ",", 0) == 0)
                line = key + "," + value + ",";
            out << line << "\n";
        }
        // The file is closed before WriteTable replaces the table it was read from.
        in.close();
        WriteTable("Configs/Csv/b_csv/b_default_config", out.str());
        DataCenter::ClearStore();
        // Set again because the store was just cleared; ForRole keeps using the same id.
        DataCenter::sessionId = kSession;
    }

    GUI_SocialUI* ShowSocial()
    {
        auto* window = Windows().ShowWindowWithName<GUI_SocialUI>(GUI_SocialUI::SocialUIName);
        // Two frames run before the window is handed back, so that tests can tap it straight away.
        // The pointer is not checked here; the tests assert it themselves.
        Frame(2);
        return window;
    }
    GUI_Social_AddFriendUI* ShowAddFriend()
    {
        auto* window = Windows().ShowWindowWithName<GUI_Social_AddFriendUI>(GUI_SocialUI::AddFriendUIName);
        Frame(2);
        return window;
    }

    // The entries drawn in the grid, top down.
    static std::vector<GUI_Social_FriendItem*> Entries(const GUI_SocialUI& window)
    {
        std::vector<GUI_Social_FriendItem*> entries;
        // Without a grid the list is empty. Slots that hold no friend entry are left out, so the
        // result can be shorter than the grid's slots. The pointers still belong to the window.
        if (GUI_GridLayoutGroupHelper* grid = window.GridLayouHelper.Get())
            for (GUI_ScrollItem* slot : grid->ScrollItems())
                if (auto* entry = dynamic_cast<GUI_Social_FriendItem*>(slot->LogicObject()))
                    entries.push_back(entry);
        return entries;
    }
    // Their names as drawn.
    static std::vector<std::string> EntryNames(const GUI_SocialUI& window)
    {
        std::vector<std::string> names;
        // An entry without a name text gives "?", which keeps this list as long as Entries and in
        // the same order.
        for (GUI_Social_FriendItem* entry : Entries(window))
            names.push_back(entry->PlayerMetaInfo.Name ? entry->PlayerMetaInfo.Name->GetText() : "?");
        return names;
    }
    static GUI_Social_FriendItem* EntryNamed(const GUI_SocialUI& window, const std::string& name)
    {
        // Returns the first match when two entries show the same name, and null when none does, as
        // for a friend outside the drawn rows.
        for (GUI_Social_FriendItem* entry : Entries(window))
            if (entry->PlayerMetaInfo.Name && entry->PlayerMetaInfo.Name->GetText() == name)
                return entry;
        return nullptr;
    }
    // Taps a button of the entry showing that name.
    static bool TapOnEntry(const GUI_SocialUI& window, const std::string& name, const std::string& method)
    {
        GUI_Social_FriendItem* entry = EntryNamed(window, name);
        // A missing entry gives false without a tap, so an assertion on the result covers both the
        // lookup and the button.
        return entry != nullptr && uidriver::TapBound(*entry->gameObject(), method);
    }
    // Reads the object's own flag and not its parents'; an empty reference counts as inactive.
    static bool Active(const Engine::Ref<Engine::GameObject>& object) { return object && object->ActiveSelf(); }
};

} // namespace socialtest
