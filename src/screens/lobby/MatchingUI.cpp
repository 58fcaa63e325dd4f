/*
 * Runs the window in which a team gathers: it shows the members, lists friends to invite and lets
 * the leader start the match. Server notices arrive through DataCenter's team data, listened to
 * between OnEnable and OnDisable. FriendData holds what the rows read: the sorted friends, the
 * running invitations by role id, the stored recent invitees and the opening level. Two timers ask
 * for fresh friend states and count the invitations down. Rows name friends by position in the
 * sorted list, so the view's ids and m_friendStates have to change together.
 */
#include "screens/lobby/MatchingUI.h"

#include "battle/timers/IntervalTimer.h"
#include "core/MessageBoxType.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_head_icon.h"
#include "data/config/CSV_b_room_template.h"
#include "data/config/CSV_c_ui_text_config.h"
#include "data/config/DefaultConfig.h"
#include "data/config/TextLocalization.h"
#include "engine/Debug.h"
#include "engine/JsonUtility.h"
#include "engine/Time.h"
#include "network/NetworkManager.h"
#include "screens/lobby/GUI_NetworkBusyUI.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_MessageManager.h"
#include "ui/GUI_Tools.h"
#include "ui/GUI_WindowNeeds.h"

#include <algorithm>
#include <limits>

namespace {

constexpr const char* HeadIconAtlas = "Atlas_UI_Head_Icon";
// The interval timers of the window run for as long as it lives.
constexpr std::int32_t ForeverSeconds = 2147483647;

// The numbers matter for order too: FriendComparison sorts online friends by them downwards, so
// those free to be invited (3) come before those in a game (2) or a team (1).
enum EPlayerState : std::uint32_t {
    E_State_InTeam = 1,
    E_State_InGame = 2,
    E_State_NotInTeam = 3,
};

std::string UiText(const std::string& textId)
{
    auto row = CSV_c_ui_text_config::FindData(textId);
    if (!row) {
        Engine::Debug::LogError(std::string(CSV_c_ui_text_config::Path) + ": no text \"" + textId + "\"");
        return {};
    }
    return row->Content;
}

// -1, 0 or 1 as b is below, equal to or above a: the sign of b - a, taken
// wide so that far-apart values still order consistently.
int Descending(std::uint32_t a, std::uint32_t b)
{
    if (b > a)
        return 1;
    return b < a ? -1 : 0;
}

// Stamps the session id on a request and sends it, so callers fill in only the fields of their own
// message; Request can be any message with set_session_id.
template <class Request>
void Send(Request request, bool needResponse)
{
    request.set_session_id(DataCenter::sessionId);
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, std::make_shared<Request>(std::move(request)),
                                         needResponse);
}

// Why a stored list of recently invited friends is not an object whose
// "list" holds role ids; empty when it is one.
std::string ShapeFault(const nlohmann::json& value)
{
    if (!value.is_object())
        return "not an object";
    if (!value.contains("list"))
        return {};
    const nlohmann::json& list = value["list"];
    if (!list.is_array())
        return "\"list\" is not an array";
    // Ids have to fit 32 bits unsigned: 4294967295 passes, while 4294967296, -1 and the string "7"
    // are refused.
    for (const nlohmann::json& id : list)
        if (!id.is_number_unsigned() || id.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
            return "\"list\" holds " + Engine::JsonUtility::Dump(id) + ", not a role id";
    return {};
}

std::uint32_t SelectedRoomId() { return static_cast<std::uint32_t>(DataCenter::UIBlackBoard().SelectedRoomId()); }

} // namespace

// ---- TeamPlayer

void MatchingUI::TeamPlayer::SetMember(const gateproto::TeamMem& member)
{
    id = member.mem_id();
    GUI_Tools::TextTool::SetText(nameTxt.Get(), member.mem_name());
    if (Engine::Image* image = iconImage.Get()) {
        image->gameObject()->SetActive(true);
        if (auto row = CSV_b_head_icon::FindData(static_cast<int>(member.icon())))
            GUI_Tools::IconTool::SetIconByAtlasName(image, HeadIconAtlas, row->Icon);
    }
}

void MatchingUI::TeamPlayer::SetNone()
{
    GUI_Tools::TextTool::SetText(nameTxt.Get(), TextLocalization::GetLocalizationText("MatchingUI_Waiting"));
    if (Engine::Image* image = iconImage.Get())
        image->gameObject()->SetActive(false);
}

// ---- FriendData

MatchingUI::FriendData::FriendData()
{
    // StateText and RecordText pick from this list by fixed index (0 inviting, 1 refused, 2
    // offline, 3 in a team, 4 in a game, 5 online), so the order must not change without them.
    static constexpr const char* StateIds[] = {
        "MatchingUI_ButtonState_Invtiting", "MatchingUI_ButtonState_Refuse", "MatchingUI_ButtonState_Offline",
        "MatchingUI_ButtonState_Teamup",    "MatchingUI_ButtonState_Ingame", "MatchingUI_ButtonState_Online",
    };
    for (std::size_t i = 0; i < m_stateStr.size(); ++i)
        m_stateStr[i] = UiText(StateIds[i]);
    underOpenLevelStr = UiText("MatchingUI_Invite_UnderOpenLevel");
}

// Turns the stored preference into a list in two passes: a plain parse whose shape ShapeFault
// checks, then the typed read. A failure in either is logged with its reason and gives an empty
// list; an empty preference gives one silently.
MatchingUI::LastestInvitedInfo MatchingUI::FriendData::ReadLastestInvited(const std::string& stored)
{
    if (stored.empty())
        return {};
    std::string why;
    if (std::optional<nlohmann::json> value = Engine::JsonUtility::Parse(stored, &why)) {
        why = ShapeFault(*value);
        if (why.empty())
            if (auto info = Engine::JsonUtility::FromJson<LastestInvitedInfo>(stored, &why))
                return *info;
    }
    Engine::Debug::LogWarning("preference LatestInvitedFriend is unreadable (" + why +
                              "): no recently invited friends");
    return {};
}

MatchingUI::LastestInvitedInfo& MatchingUI::FriendData::LastestInvited()
{
    // Read on first use and kept, so the preference is parsed once and AddLatestInvited edits the
    // same copy it later writes back.
    if (!_lastestInvited)
        _lastestInvited = ReadLastestInvited(DataCenter::latestInvitedFriend());
    return *_lastestInvited;
}

bool MatchingUI::FriendData::IsLatestInvited(std::uint32_t roleId)
{
    const std::vector<std::uint32_t>& list = LastestInvited().list;
    return std::find(list.begin(), list.end(), roleId) != list.end();
}

// Appends a new id, dropping the oldest at the front when the list is full. With a limit of 3,
// adding 12 to 4, 7, 9 stores 7, 9, 12; adding 7 again changes nothing, not even its place.
void MatchingUI::FriendData::AddLatestInvited(std::uint32_t roleId)
{
    if (IsLatestInvited(roleId))
        return;
    std::vector<std::uint32_t>& list = LastestInvited().list;
    if (list.size() >= static_cast<std::size_t>(LastestInvitedMaxCount))
        list.erase(list.begin());
    list.push_back(roleId);
    DataCenter::SetLatestInvitedFriend(Engine::JsonUtility::ToJson(LastestInvited()));
}

const MatchingUI::InvitedRecord* MatchingUI::FriendData::FindRecord(std::uint32_t roleId) const
{
    auto it = m_invitedRecords.find(roleId);
    return it != m_invitedRecords.end() ? &it->second : nullptr;
}

gateproto::FriendStateViewUnit* MatchingUI::FriendData::FriendAt(int position)
{
    if (position < 0 || position >= static_cast<int>(m_friendStates.size()))
        return nullptr;
    return &m_friendStates[static_cast<std::size_t>(position)];
}

// Offline is tested first, so the team state of an offline friend is not shown; a team state other
// than 1 or 2 reads as online.
const std::string& MatchingUI::FriendData::StateText(const gateproto::FriendStateViewUnit& state) const
{
    if (state.is_online() != 1)
        return m_stateStr[2];
    if (state.is_in_team() == E_State_InTeam)
        return m_stateStr[3];
    if (state.is_in_team() == E_State_InGame)
        return m_stateStr[4];
    return m_stateStr[5];
}

const std::string& MatchingUI::FriendData::RecordText(const InvitedRecord& record) const
{
    return record.state == InvitedState::Refused ? m_stateStr[1] : m_stateStr[0];
}

// ---- the window

void MatchingUI::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("StartBnt", StartBnt);
    needs.Field("CloseBnt", CloseBnt);
    needs.Field("ModeTxt", ModeTxt);
    needs.Field("FriendListScr", FriendListScr);
    needs.Field("NoFriendTip", NoFriendTip);
    needs.Field("inviteeTipTxt", inviteeTipTxt);
}

void MatchingUI::OnAwake()
{
    // The button and timer callbacks hold a Ref and test it, so one that fires after the window is
    // gone does nothing.
    const Engine::Ref<MatchingUI> self(this);
    CloseBnt->OnClick().Add([self] {
        if (MatchingUI* window = self.Get())
            window->Close();
    });
    StartBnt->OnClick().Add([self] {
        if (MatchingUI* window = self.Get())
            window->StartGame();
    });

    // Has to exist before SetTeamInfo and the countdown timer's callback, which dereference it
    // unchecked.
    _data = std::make_unique<FriendData>();

    _teamPlayers.clear();
    for (const Engine::Ref<Engine::GameObject>& slot : TeamPlayerObjs) {
        TeamPlayer player;
        if (Engine::GameObject* object = slot.Get()) {
            player.nameTxt = GUI_Tools::CommonTool::GetComponent<Engine::Text>("Name", object);
            player.iconImage = GUI_Tools::CommonTool::GetComponent<Engine::Image>("HeaderIcon", object);
        }
        player.SetNone();
        _teamPlayers.push_back(player);
    }

    if (!FriendItemPre)
        Engine::Debug::LogError("MatchingUI: the template sets no row template FriendItemPre");
    // The list starts with an empty id vector, which OnFriendStateChange later fills through
    // GetItemIds; passing this makes the window the rows' manager.
    FriendListScr->ResetScroll(std::make_shared<std::vector<int>>(), FriendItemPre, this);
    NoFriendTip->SetActive(false);

    // Until a team list names the leader, the window is drawn for a guest: empty slots and no
    // start button.
    SetTeamInfo(false, {});

    m_timeManager.AddTimer(std::make_shared<IntervalTimer>(
        DFloat(ForeverSeconds), DFloat(FriendRefrushInterval),
        [self] {
            if (MatchingUI* window = self.Get())
                window->SendFriendStateReq();
        },
        nullptr));
    m_timeManager.AddTimer(std::make_shared<IntervalTimer>(
        DFloat(ForeverSeconds), DFloat(1),
        [self] {
            if (MatchingUI* window = self.Get())
                window->RefrushInvitedRecordCount();
        },
        nullptr));
    // Set last: OnEnable adds no listeners before this, so no handler can meet a half-built
    // window.
    _awake = true;
}

void MatchingUI::OnStart() { SendFriendStateReq(); }

void MatchingUI::OnUpdate() { m_timeManager.TimersTick(DFloat(Engine::Time::DeltaTime())); }

void MatchingUI::OnDestroyed() { m_timeManager.Clear(); }

void MatchingUI::OnEnable()
{
    if (!_awake)
        return;
    TeamMatchingData& team = DataCenter::teamMatchingData();
    team.OnTeamListNotify.Add([this](const gateproto::TeamList& list) { OnTeamPlayersChange(list); }, this);
    team.OnFriendStateResult.Add([this](const TeamMatchingData::FriendStates& states) { OnFriendStateChange(states); },
                                 this);
    team.OnInviteFriendReplyNotify.Add(
        [this](const gateproto::InviteFriendReplyNtf& notify) { OnInviteFriendReplyNotify(notify); }, this);
    team.OnInviteFriendResult.Add([this](std::uint16_t result) { OnInviteErrHandle(result); }, this);
    team.OnMatchBegin.Add([this] { OnMatchBegin(); }, this);
}

// The handlers capture this plainly, so each one OnEnable adds has to be removed here; the owner
// passed with Add is what RemoveOwner goes by.
void MatchingUI::OnDisable()
{
    TeamMatchingData& team = DataCenter::teamMatchingData();
    team.OnTeamListNotify.RemoveOwner(this);
    team.OnFriendStateResult.RemoveOwner(this);
    team.OnInviteFriendReplyNotify.RemoveOwner(this);
    team.OnInviteFriendResult.RemoveOwner(this);
    team.OnMatchBegin.RemoveOwner(this);
}

void MatchingUI::SendFriendStateReq() { Send(gateproto::FriendStateReq(), false); }

void MatchingUI::RefreshFriendList()
{
    if (ExtrScrollView* view = FriendListScr.Get())
        view->RefrushItems();
}

void MatchingUI::OnTeamPlayersChange(const gateproto::TeamList& list)
{
    if (list.team_list().empty())
        HideWindow();
    GUIDataBlackBoard& board = DataCenter::UIBlackBoard();
    const auto room = static_cast<std::int32_t>(list.game_type());
    // The selected room is updated first, as SetTeamInfo reads the opening level and the mode text
    // from it.
    if (board.SelectedRoomId() != room)
        board.SetSelectedRoomId(room);
    SetTeamInfo(list.team_leader() == DataCenter::MetaData().RoleId, list.team_list());
}

// Draws the local player as leader and sole member from local data, sending nothing; the next team
// list replaces it.
void MatchingUI::PrepareMatching()
{
    const PlayerMetaData& me = DataCenter::MetaData();
    google::protobuf::RepeatedPtrField<gateproto::TeamMem> members;
    gateproto::TeamMem* member = members.Add();
    member->set_mem_id(me.RoleId);
    member->set_mem_name(me.NikeName);
    member->set_icon(me.HeadIconId);
    SetTeamInfo(true, members);
}

void MatchingUI::SetTeamInfo(bool isLeader, const google::protobuf::RepeatedPtrField<gateproto::TeamMem>& members)
{
    _isHost = isLeader;
    const GUIDataBlackBoard& board = DataCenter::UIBlackBoard();
    auto room = CSV_b_room_template::FindData(board.SelectedRoomId());
    _data->m_openLevel = room ? room->OpenLevel : 0;

    // With four slots and two members, slots 0 and 1 are filled and 2 and 3 show the waiting text;
    // members beyond the last slot are not shown.
    for (std::size_t i = 0; i < _teamPlayers.size(); ++i) {
        if (i < static_cast<std::size_t>(members.size()))
            _teamPlayers[i].SetMember(members[static_cast<int>(i)]);
        else
            _teamPlayers[i].SetNone();
    }

    const auto& selected = board.SelectedRoomCSV();
    GUI_Tools::TextTool::SetText(ModeTxt.Get(), selected ? selected->TeamText : std::string());

    if (Engine::Button* start = StartBnt.Get())
        start->gameObject()->SetActive(isLeader);
    if (Engine::Text* tip = inviteeTipTxt.Get()) {
        tip->SetText(TextLocalization::GetLocalizationText("MatchingUI_InviteeTip"));
        tip->gameObject()->SetActive(!isLeader);
    }
}

// A negative result puts x first. Online friends lead; among them the higher team state comes
// first, then the higher division: states 3 and 1 give -1. Offline friends compare by division
// alone, so their team state has no effect.
int MatchingUI::FriendComparison(const gateproto::FriendStateViewUnit& x, const gateproto::FriendStateViewUnit& y)
{
    if (int online = Descending(x.is_online(), y.is_online()); online != 0)
        return online;
    if (x.is_online() == 1)
        if (int team = Descending(x.is_in_team(), y.is_in_team()); team != 0)
            return team;
    return Descending(x.divison(), y.divison());
}

void MatchingUI::OnFriendStateChange(const google::protobuf::RepeatedPtrField<gateproto::FriendStateViewUnit>& states)
{
    if (Engine::GameObject* tip = NoFriendTip.Get())
        tip->SetActive(states.empty());

    std::vector<gateproto::FriendStateViewUnit> sorted(states.begin(), states.end());
    // The test has to be strictly below 0: std::sort needs equal friends to compare false both
    // ways, and leaves their order open.
    std::sort(sorted.begin(), sorted.end(), [](const auto& x, const auto& y) { return FriendComparison(x, y) < 0; });
    _data->m_friendStates = std::move(sorted);

    ExtrScrollView* view = FriendListScr.Get();
    if (view == nullptr || !view->GetItemIds())
        return;
    // The view shows positions into m_friendStates, with recent invitees moved to the front in
    // sorted order. With four friends of whom 1 and 3 were invited lately, ids grows as 0; then 1,
    // 0; then 1, 0, 2; then 1, 3, 0, 2.
    std::vector<int>& ids = *view->GetItemIds();
    ids.clear();
    std::size_t invitedPlaced = 0;
    for (std::size_t i = 0; i < _data->m_friendStates.size(); ++i) {
        if (_data->IsLatestInvited(_data->m_friendStates[i].role_id())) {
            ids.insert(ids.begin() + static_cast<std::ptrdiff_t>(invitedPlaced), static_cast<int>(i));
            ++invitedPlaced;
        } else {
            ids.push_back(static_cast<int>(i));
        }
    }
    view->RefrushItems();
}

// Sends the invitation, remembers the friend and starts the countdown the row shows. The friend
// moves to the front only when the next friend states arrive, since the ids are built there.
void MatchingUI::InviteFriend(int position)
{
    const gateproto::FriendStateViewUnit* friendState = _data->FriendAt(position);
    if (friendState == nullptr)
        return;
    const std::uint32_t roleId = friendState->role_id();

    gateproto::InviteFriendReq request;
    request.set_friend_id(roleId);
    request.set_game_type(SelectedRoomId());
    Send(std::move(request), false);

    _data->AddLatestInvited(roleId);

    auto it = _data->m_invitedRecords.find(roleId);
    if (it == _data->m_invitedRecords.end()) {
        _data->m_invitedRecords.emplace(roleId, InvitedRecord{InviteInterval, InvitedState::Invited});
        RefreshFriendList();
    } else {
        it->second.remaningTime = InviteInterval;
    }
}

void MatchingUI::RefrushInvitedRecordCount()
{
    // Noted before any record goes, so the tick on which the last one ends still redraws the list
    // and its invite button can come back.
    const bool hadRecords = !_data->m_invitedRecords.empty();
    _data->m_stateTimerOverTmp.clear();
    // Ended records are collected first and erased after the loop, since erasing inside it would
    // invalidate the iterator the loop stands on. A record of 10 seconds goes on the tenth tick.
    for (auto& [roleId, record] : _data->m_invitedRecords) {
        record.remaningTime -= 1;
        if (record.remaningTime <= 0)
            _data->m_stateTimerOverTmp.push_back(roleId);
    }
    for (std::uint32_t roleId : _data->m_stateTimerOverTmp)
        _data->m_invitedRecords.erase(roleId);
    _data->m_stateTimerOverTmp.clear();
    if (hadRecords)
        RefreshFriendList();
}

// Replaces the running invitation by its answer. An acceptance marks the friend as in a team right
// away, ahead of the next friend states; any other result leaves a refused record that counts down
// InviteInterval seconds and keeps the invite button hidden meanwhile.
void MatchingUI::OnInviteFriendReplyNotify(const gateproto::InviteFriendReplyNtf& notify)
{
    const std::uint32_t roleId = notify.beinviter_id();
    _data->m_invitedRecords.erase(roleId);
    if (notify.result() == 1) {
        for (gateproto::FriendStateViewUnit& state : _data->m_friendStates)
            if (state.role_id() == roleId) {
                state.set_is_in_team(E_State_InTeam);
                break;
            }
    } else {
        _data->m_invitedRecords[roleId] = InvitedRecord{InviteInterval, InvitedState::Refused};
    }
    RefreshFriendList();
}

void MatchingUI::OnInviteErrHandle(std::uint16_t) {}

void MatchingUI::StartGame()
{
    gateproto::PlayerMatchReq request;
    request.set_frame_id(0);
    request.set_room_id(SelectedRoomId());
    Send(std::move(request), true);
}

void MatchingUI::OnMatchBegin()
{
    auto* busy = GUI_Manager::Instance()->ShowWindowWithName<GUI_NetworkBusyUI>("NetworkBusyUI");
    if (busy == nullptr)
        return;
    busy->ShowBusyInfo(TextLocalization::GetLocalizationText("Matching"),
                       DefaultConfig::GetFloat("TeamCombatMatchTimeOut"), MatchTimeOutAction());
}

std::function<void()> MatchingUI::MatchTimeOutAction()
{
    // The action may run after this window is gone, so it holds a Ref and not this.
    return [self = Engine::Ref<MatchingUI>(this)] {
        if (MatchingUI* window = self.Get())
            window->OnMatchTimeOut();
    };
}

void MatchingUI::OnMatchTimeOut()
{
    GUI_MessageManager::Instance()->ShowMessage(TextLocalization::GetLocalizationText("TeamCombatMatchTimeOut"),
                                                MessageBoxType::Confirm);
}

// Leaves the team as well as the window; a window hidden by an empty team list sends no such
// request.
void MatchingUI::Close()
{
    HideWindow();
    Send(gateproto::QuitTeamReq(), false);
}
