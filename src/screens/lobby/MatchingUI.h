#pragma once

#include "battle/timers/TimerManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "ui/ExtrScrollView.h"
#include "ui/GUI_Window.h"

#include "gateproto/gateproto.pb.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The room of a team before a team match ("MatchingUI"): the members of the
// player's team and the room's team text, the player's friends with their
// online state, invitations of idle friends by the leader, and the start of
// the match. Closing it leaves the team.
//
// The main window opens it when a team list with members arrives and hands
// it that first list (OnTeamPlayersChange); later lists reach it through its
// own subscription while it is enabled.
class MatchingUI : public GUI_Window {
public:
    // One member slot: the texts and picture of one object of
    // TeamPlayerObjs (its children "Name" and "HeaderIcon").
    class TeamPlayer {
    public:
        Engine::Ref<Engine::Text> nameTxt;
        Engine::Ref<Engine::Image> iconImage;
        std::uint32_t id = 0;

        // Shows the member; a head icon without a row keeps the picture.
        void SetMember(const gateproto::TeamMem& member);
        // No member: the waiting text and no picture.
        void SetNone();
    };

    enum class InvitedState { Invited = 0, Refused = 1 };

    // One invited friend's countdown, by role id.
    struct InvitedRecord {
        int remaningTime = 0;
        InvitedState state = InvitedState::Invited;
    };

    // The stored form of the recently invited friends: role ids, oldest
    // first.
    struct LastestInvitedInfo {
        std::vector<std::uint32_t> list;
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LastestInvitedInfo, list)
    };

    // What the friend list shows: invitation records, the sorted friend
    // states, the recently invited friends and the texts of the states.
    class FriendData {
    public:
        static constexpr int LastestInvitedMaxCount = 3;

        // Reads the state texts of the UI text table.
        FriendData();

        std::map<std::uint32_t, InvitedRecord> m_invitedRecords;
        std::vector<gateproto::FriendStateViewUnit> m_friendStates;
        std::array<std::string, 6> m_stateStr;
        std::string underOpenLevelStr;
        int m_openLevel = 0;
        std::vector<std::uint32_t> m_stateTimerOverTmp;

        // The recently invited friends, read from the preference
        // "LatestInvitedFriend" on first use. A stored text that is not the
        // expected object of role ids reads as an empty list, with a warning.
        LastestInvitedInfo& LastestInvited();
        bool IsLatestInvited(std::uint32_t roleId);
        // Appends a friend not yet in the list (dropping the oldest of a full
        // list) and stores the list; a friend in the list keeps its place.
        void AddLatestInvited(std::uint32_t roleId);

        const InvitedRecord* FindRecord(std::uint32_t roleId) const;
        // The friend at that position of the sorted list, none past it.
        gateproto::FriendStateViewUnit* FriendAt(int position);
        // The text of a friend's online state (without a record).
        const std::string& StateText(const gateproto::FriendStateViewUnit& state) const;
        const std::string& RecordText(const InvitedRecord& record) const;

        static LastestInvitedInfo ReadLastestInvited(const std::string& stored);

    private:
        std::optional<LastestInvitedInfo> _lastestInvited;
    };

    // Set on the template.
    int InviteInterval = 15;       // seconds an invitation record lasts
    int FriendRefrushInterval = 6; // seconds between two friend-state requests
    std::vector<Engine::Ref<Engine::GameObject>> TeamPlayerObjs;
    Engine::Ref<Engine::Button> StartBnt;
    Engine::Ref<Engine::Button> CloseBnt;
    Engine::Ref<Engine::Text> ModeTxt;
    Engine::Ref<ExtrScrollView> FriendListScr;
    std::shared_ptr<Engine::Template> FriendItemPre; // the row template (a MatchingFriendItem)
    Engine::Ref<Engine::GameObject> NoFriendTip;
    Engine::Ref<Engine::Text> inviteeTipTxt;

    bool isHost() const { return _isHost; }
    const FriendData& m_data() const { return *_data; }
    FriendData& m_data() { return *_data; }
    const std::vector<TeamPlayer>& m_TeamPlayers() const { return _teamPlayers; }

    // A team list: an empty one hides the window (the rest runs all the
    // same); the selected room follows the list's room; then the members.
    void OnTeamPlayersChange(const gateproto::TeamList& list);
    // Shows the local player alone, as leader.
    void PrepareMatching();
    void SetTeamInfo(bool isLeader, const google::protobuf::RepeatedPtrField<gateproto::TeamMem>& members);

    // The friends' states, sorted, recently invited friends first.
    void OnFriendStateChange(const google::protobuf::RepeatedPtrField<gateproto::FriendStateViewUnit>& states);
    // Negative when x comes first: online first, then (both online) the
    // higher team state, then the higher division.
    static int FriendComparison(const gateproto::FriendStateViewUnit& x, const gateproto::FriendStateViewUnit& y);

    // Invites the friend at that position of the sorted list.
    void InviteFriend(int position);
    // One second off every invitation record; records at 0 go.
    void RefrushInvitedRecordCount();
    void OnInviteFriendReplyNotify(const gateproto::InviteFriendReplyNtf& notify);
    void OnInviteErrHandle(std::uint16_t result);

    void StartGame();
    void OnMatchBegin();
    void OnMatchTimeOut();
    // The busy window's time-out action: it holds a handle to this window
    // and does nothing once the window is gone.
    std::function<void()> MatchTimeOutAction();
    void Close();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;
    void OnEnable() override;
    void OnDisable() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;

private:
    void SendFriendStateReq();
    void RefreshFriendList();

    bool _isHost = false;
    bool _awake = false;
    std::vector<TeamPlayer> _teamPlayers;
    TimerManager m_timeManager;
    std::unique_ptr<FriendData> _data;
};
