/*
 * Runs the lobby's main window: it shows the player's data and season, opens the other windows and
 * leads from a mode button into a battle. A mode button only stores the mode and asks the server
 * about an unfinished battle. The answer either offers to reconnect or goes on to the match
 * request or the team window. OnReadyIn then hides the window and starts loading the battle.
 * _SelectedRoomType and the reconnection data carry the state between these steps, since each one
 * runs from a separate event.
 */
#include "screens/lobby/GUI_MainUI.h"

#include "core/MessageBoxType.h"
#include "core/SceneId.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_player_levels.h"
#include "data/config/CSV_b_room_template.h"
#include "data/config/CSV_b_season_template.h"
#include "data/config/TextLocalization.h"
#include "engine/Debug.h"
#include "network/NetworkManager.h"
#include "screens/lobby/GUI_SeasonAwardAlertUI.h"
#include "screens/lobby/InvitedTipUI.h"
#include "screens/lobby/MatchingUI.h"
#include "screens/lobby/ModeGuideUI.h"
#include "shell/AudioManager.h"
#include "shell/GameSceneManager.h"
#include "shell/PL_AsyncSceneLoader.h"
#include "shell/PL_GameFastprocess.h"
#include "shell/PL_Manager.h"
#include "shell/ShellHooks.h"
#include "shell/TimeFormater.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_MessageManager.h"
#include "ui/GUI_ReminderManager.h"
#include "ui/GUI_Tools.h"
#include "ui/GUI_WindowNeeds.h"
#include "ui/ReplacedHooks.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr const char* PlayerInfoWindow = "PlayerInfoUI";
constexpr const char* SeasonWindow = "CompetitionSeasonUI";
constexpr const char* ShopWindow = "ExteriorShopUI";
constexpr const char* SocialWindow = "SocialUI";
constexpr const char* RankWindow = "WorldRankUI";
constexpr const char* DevelopingWindow = "DevelopingUI";
constexpr const char* TeamCombatWindow = "TeamCombatUI";
constexpr const char* MatchingWindow = "MatchingUI";
constexpr const char* InvitedWindow = "InvitedTipUI";
constexpr const char* SeasonAwardWindow = "SeasonAwardAlertUI";
constexpr const char* StillInBattleText = "StillInBattleRemind";

// The result may be null or a window of another type, so callers that need a certain window cast
// it with dynamic_cast, which also passes null through.
GUI_Window* Show(const std::string& name) { return GUI_Manager::Instance()->ShowWindowWithName(name, false); }

// Practice rooms are left out, so an unfinished practice battle brings up no reconnect question.
bool IsBattleRoomType(int type) { return type == PbCommon::E_Room_Single || type == PbCommon::E_Room_Team; }

// The season's end as a local date and time (seconds 0).
std::chrono::local_seconds SeasonEnd(const CSV_b_season_template& row)
{
    using namespace std::chrono;
    const year_month_day date{year{row.EndYear}, month{static_cast<unsigned>(row.EndMonth)},
                              day{static_cast<unsigned>(row.EndDate)}};
    // Hours and minutes are added as durations, so they may run past the day: hour 24 with minute
    // 0 gives 00:00 of the following day.
    return local_days{date} + hours{row.EndHour} + minutes{row.EndMinute};
}

// Serves both a new match and a return to an old battle; they differ only in the room id and in
// whether a response is needed.
void SendPlayerMatch(std::int32_t roomId, bool needResponse)
{
    auto request = std::make_shared<gateproto::PlayerMatchReq>();
    request->set_room_id(static_cast<std::uint32_t>(roomId));
    request->set_session_id(DataCenter::sessionId);
    request->set_frame_id(0);
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, request, needResponse);
}

} // namespace

// The window is looked up by name on each call, so the hook holds no pointer to a window that may
// be gone. It then calls the same methods as the buttons, so a mode started this way also passes
// the check for an unfinished battle.
void GUI_MainUI::InstallHooks()
{
    // Called from a loading step: a fault here is logged and ends only the call.
    ShellHooks::PressModeButton = [](const std::string& windowName) {
        GuardedHook("main window: press the mode button", [&] {
            auto* window = GUI_Manager::Instance()->FindWindowWithName<GUI_MainUI>(windowName, false);
            if (window == nullptr) {
                Engine::Debug::LogWarning("GUI_MainUI: no shown main window \"" + windowName + "\" to start the mode");
                return;
            }
            switch (DataCenter::UIBlackBoard().SelectedRoomType()) {
            case PbCommon::E_Room_AI: window->OnPracticeButtonClicked(); break;
            case PbCommon::E_Room_Team: window->OnTeamButtonClicked(); break;
            case PbCommon::E_Room_Single: window->OnP2PButtonClicked(); break;
            default: break;
            }
        });
    };
}

// HeadIconExpSlider is not declared; RefreshMetaInfo leaves the experience bar out when it is not
// set.
void GUI_MainUI::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("GoldCoinCount", GoldCoinCount);
    needs.Field("SettingPannel", SettingPannel);
    needs.Field("SeasonRoot", SeasonRoot);
    needs.Field("SeasonName", SeasonName);
    needs.Field("SeasonIcon", SeasonIcon);
}

// Every handler is registered with this as its owner, and OnDisable removes them by that owner. A
// handler added here needs its removal there, or it would run on a hidden or destroyed window and
// be registered twice at the next enable.
void GUI_MainUI::OnEnable()
{
    DataCenter::OnReadyIn.Add([this] { OnReadyIn(); }, this);
    PlayerMetaData& meta = DataCenter::MetaData();
    meta.OnChangeIcon.Add([this] { RefreshMetaInfo(); }, this);
    meta.OnChangeNikeName.Add([this] { RefreshMetaInfo(); }, this);
    meta.OnCoinChange.Add([this] { RefreshGoldCoin(); }, this);
    DataCenter::CompetitionSeason().OnSeasonFinished.Add(
        [this](std::uint32_t divisionId, std::uint32_t totalStar) { OnSeasonEnd(divisionId, totalStar); }, this);
    TeamMatchingData& team = DataCenter::teamMatchingData();
    team.OnTeamListNotify.Add([this](const gateproto::TeamList& list) { OnTeamMathingChange(list); }, this);
    team.OnInviteFriendNotify.Add([this](const gateproto::InviteFriendNotify& notify) { OnInviteFriendNotify(notify); },
                                  this);
    DataCenter::BattleReconnection().OnCheckNotFinishBattleResult.Add(
        [this](std::uint32_t roomId) { OnCheckNotFinishBattleResult(roomId); }, this);

    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayMusic(MusicName, 0.0f);
    seasonSchedule_ = StartRoutine(SeasonSchedule());
}

void GUI_MainUI::OnDisable()
{
    DataCenter::OnReadyIn.RemoveOwner(this);
    PlayerMetaData& meta = DataCenter::MetaData();
    meta.OnChangeIcon.RemoveOwner(this);
    meta.OnChangeNikeName.RemoveOwner(this);
    meta.OnCoinChange.RemoveOwner(this);
    DataCenter::CompetitionSeason().OnSeasonFinished.RemoveOwner(this);
    DataCenter::teamMatchingData().OnTeamListNotify.RemoveOwner(this);
    DataCenter::teamMatchingData().OnInviteFriendNotify.RemoveOwner(this);
    DataCenter::BattleReconnection().OnCheckNotFinishBattleResult.RemoveOwner(this);

    if (AudioManager* audio = AudioManager::Instance())
        audio->StopMusic();
    // The routine has no end of its own, so it must be stopped here. Clearing the handle keeps a
    // later disable from stopping it a second time.
    if (seasonSchedule_)
        StopRoutine(seasonSchedule_);
    seasonSchedule_ = {};
}

// Refreshes at once and then at each interval. This is how a season that ends while the window is
// open disappears from it, without any event.
Engine::Routine GUI_MainUI::SeasonSchedule()
{
    for (;;) {
        RefreshSeasonInfo();
        co_await Engine::WaitForSeconds(SeasonRefreshSeconds);
    }
}

void GUI_MainUI::OnStart()
{
    RefreshGoldCoin();
    RefreshMetaInfo();
    ShowSeasonAward();
    GUIDataBlackBoard& board = DataCenter::UIBlackBoard();
    // The mark lies on the shared blackboard, not in the window, so a main window created later
    // does not repeat this first check.
    if (!board.NotFinishChecked) {
        board.NotFinishChecked = true;
        CheckNotFinishBattle();
    }
    GUI_ReminderManager::Instance()->CheckRemindForWindow(WindowName(), PbCommon::E_Message_Friend_Apply);
    GUI_ReminderManager::Instance()->CheckRemindForWindow(WindowName(), PbCommon::E_Season_Award);
}

void GUI_MainUI::ShowSeasonAward()
{
    const quorveldb::Season* finished = DataCenter::CompetitionSeason().GetFirstFinishedSeason();
    if (finished == nullptr)
        return;
    // Copied before the alert is opened, so the values stay valid even if opening it changes the
    // season data behind the pointer.
    const quorveldb::Season season = *finished;
    auto* alert = dynamic_cast<GUI_SeasonAwardAlertUI*>(Show(SeasonAwardWindow));
    if (alert == nullptr)
        return;
    alert->SetFinishedSeason(season);
    alert->RefreshAwardInfo();
    alert->RefreshPreSeasonInfo();
    alert->RefreshPostSeasonInfo();
}

// Until the beginner's guide is finished, showing the lobby leads straight into the guide scene.
// The battle mode is set before the scene is loaded so that it is already in place when the scene
// starts.
void GUI_MainUI::PostShowWindow()
{
    if (DataCenter::StatisticsData().FinishGreenerGuide)
        return;
    DataCenter::UIBlackBoard().BattleMode = LevelMode::Guide;
    GameSceneManager::LoadScene(SceneId::Guide);
}

void GUI_MainUI::OnHeadIconClicked() { Show(PlayerInfoWindow); }
void GUI_MainUI::OnSeasonButtonClicked() { Show(SeasonWindow); }
void GUI_MainUI::OnSettingButtonClicked() { GUI_Tools::ObjectTool::ActiveObject(SettingPannel.Get(), true); }
void GUI_MainUI::OnExteriorButtonClicked() { Show(ShopWindow); }
void GUI_MainUI::OnSocialButtonClicked() { Show(SocialWindow); }
void GUI_MainUI::OnRankButtonClicked() { Show(RankWindow); }
void GUI_MainUI::OnP2PButtonClicked() { PressMode(PbCommon::E_Room_Single); }
void GUI_MainUI::OnTeamButtonClicked() { PressMode(PbCommon::E_Room_Team); }
void GUI_MainUI::OnPracticeButtonClicked() { PressMode(PbCommon::E_Room_AI); }
void GUI_MainUI::OnDevelopingButtonClicked() { Show(DevelopingWindow); }

// The answer of the server carries only a room id, so the pressed mode has to be remembered here
// for OnCheckNotFinishBattleResult.
void GUI_MainUI::PressMode(PbCommon::ERoomType type)
{
    _SelectedRoomType = type;
    CheckNotFinishBattle();
}

void GUI_MainUI::CheckNotFinishBattle()
{
    auto request = std::make_shared<gateproto::CheckRoomReq>();
    request->set_session_id(DataCenter::sessionId);
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, request, true);
}

// Second half of a mode press. A room id without a table row, or one of a practice room, counts as
// no unfinished battle and the pressed mode goes on. For a single or team room the player is asked
// instead, and the pressed mode is not started, even if the question is cancelled.
void GUI_MainUI::OnCheckNotFinishBattleResult(std::uint32_t roomId)
{
    PlayerBattleReconnection& reconnection = DataCenter::BattleReconnection();
    // Stored before the question is shown, because OnReconnectToLastBattle and OnReadyIn take the
    // room id from here.
    reconnection.NotFinishBattle_RoomId = static_cast<std::int32_t>(roomId);
    const CSV_b_room_template::RowPtr room = CSV_b_room_template::FindData(static_cast<int>(roomId));
    if (room && IsBattleRoomType(room->RoomType)) {
        // The box may be answered after this window is gone.
        Engine::Ref<GUI_MainUI> self(this);
        GUI_MessageManager::Instance()->ShowMessage(TextLocalization::GetLocalizationText(StillInBattleText),
                                                    MessageBoxType::ReconnectAndCancell,
                                                    [self] {
                                                        if (GUI_MainUI* window = self.Get())
                                                            window->OnReconnectToLastBattle();
                                                    },
                                                    {});
        return;
    }
    // Without this reset, a flag left from an earlier reconnect would make OnReadyIn replace the
    // newly chosen room with the old one.
    reconnection.NotFinishBattle_Reconnecting = false;
    switch (_SelectedRoomType) {
    case PbCommon::E_Room_Single:
    case PbCommon::E_Room_AI: {
        // The first row of the pressed type decides the room; later rows of that type are not
        // considered.
        for (const auto& row : CSV_b_room_template::AllData())
            if (row->RoomType == _SelectedRoomType) {
                DataCenter::UIBlackBoard().SetSelectedRoomId(row->RoomID);
                break;
            }
        // The guide may be left after this window is gone.
        Engine::Ref<GUI_MainUI> self(this);
        // The match request is sent from the callback, not directly, so that the mode's guide can
        // come before it.
        ModeGuideUI::CheckModeGuide([self] {
            if (GUI_MainUI* window = self.Get())
                window->SendMatchQuest();
        });
        break;
    }
    // No match is requested here; the team window takes over.
    case PbCommon::E_Room_Team: Show(TeamCombatWindow); break;
    default: break;
    }
}

void GUI_MainUI::OnReconnectToLastBattle()
{
    PlayerBattleReconnection& reconnection = DataCenter::BattleReconnection();
    // Set before the request goes out, so that OnReadyIn already sees a reconnect when the server
    // answers.
    reconnection.NotFinishBattle_Reconnecting = true;
    SendPlayerMatch(reconnection.NotFinishBattle_RoomId, false);
}

void GUI_MainUI::SendMatchQuest() { SendPlayerMatch(DataCenter::UIBlackBoard().SelectedRoomId(), true); }

void GUI_MainUI::OnReadyIn()
{
    HideWindow();
    PlayerBattleReconnection& reconnection = DataCenter::BattleReconnection();
    GUIDataBlackBoard& board = DataCenter::UIBlackBoard();
    if (reconnection.NotFinishBattle_Reconnecting) {
        // The flag counts for one battle only. It is cleared on use, and the room of the old
        // battle becomes the selected one before the map name is read below.
        reconnection.NotFinishBattle_Reconnecting = false;
        board.SetSelectedRoomId(reconnection.NotFinishBattle_RoomId);
    }
    ProgressLoading::PL_Manager* loading = ProgressLoading::PL_Manager::Instance();
    if (loading == nullptr) {
        Engine::Debug::LogError("GUI_MainUI: no loading manager to load the battle \"" + board.MapName + "\"");
        return;
    }
    // Drops steps left over from an earlier load; otherwise they would run again together with the
    // two added here.
    loading->ClearProcessors();
    auto scene = std::make_shared<ProgressLoading::PL_AsyncSceneLoader>();
    scene->Prepare(board.MapName, 1);
    loading->AddProcessor(scene);
    auto fastForward = std::make_shared<ProgressLoading::PL_GameFastprocess>();
    // DataCenter shares ownership of this step, so it can be reached from outside the loading
    // manager and outlives this method.
    DataCenter::gameFastprocess = fastForward;
    fastForward->Prepare(std::string());
    loading->AddProcessor(fastForward);
    loading->StartProcessors(true);
}

// Opens the matching window for the first list that has a team in it. An empty list is ignored,
// and so is one that arrives while the window is already shown, which keeps it from being opened
// again.
void GUI_MainUI::OnTeamMathingChange(const gateproto::TeamList& list)
{
    if (list.team_list_size() == 0 || GUI_Manager::Instance()->FindWindowWithName(MatchingWindow, false) != nullptr)
        return;
    GUI_Manager::Instance()->HideWindowWithName(ShopWindow);
    if (auto* matching = dynamic_cast<MatchingUI*>(Show(MatchingWindow)))
        matching->OnTeamPlayersChange(list);
}

void GUI_MainUI::OnInviteFriendNotify(const gateproto::InviteFriendNotify& notify)
{
    // A tip that is already open is reused, so several invitations gather in one window.
    GUI_Window* window = GUI_Manager::Instance()->FindWindowWithName(InvitedWindow, false);
    if (window == nullptr)
        window = Show(InvitedWindow);
    if (auto* tip = dynamic_cast<InvitedTipUI*>(window))
        tip->AddInvition(notify);
}

// The arguments are not needed, as RefreshMetaInfo reads the division and stars from DataCenter.
void GUI_MainUI::OnSeasonEnd(std::uint32_t, std::uint32_t) { RefreshMetaInfo(); }

void GUI_MainUI::RefreshGoldCoin()
{
    GUI_Tools::TextTool::SetText(GoldCoinCount.Get(), std::to_string(DataCenter::MetaData().GoldCoin()));
}

void GUI_MainUI::RefreshMetaInfo()
{
    const PlayerMetaData& meta = DataCenter::MetaData();
    PlayerMetaInfo.SetMetaInfo(meta.NikeName, meta.Level(), meta.HeadIconId);
    if (Engine::Image* slider = HeadIconExpSlider.Get()) {
        CSV_b_player_levels::GetFastList();
        // The level is unsigned. Without the limit, a value above 0x7fffffff would turn negative
        // as an int and miss the test for the highest level.
        const int level = static_cast<int>(std::min<std::uint32_t>(meta.Level(), 0x7fffffffu));
        CSV_b_player_levels::RowPtr current;
        CSV_b_player_levels::RowPtr next;
        // At the highest level there is no next row to measure against, so the bar is simply full.
        // Below it, a missing row for this level or the next leaves the bar as it was.
        if (level >= CSV_b_player_levels::MaxLevel) {
            slider->SetFillAmount(1.0f);
        } else if (CSV_b_player_levels::GetLevelFast(level, current) &&
                   CSV_b_player_levels::GetLevelFast(level + 1, next)) {
            // The bar shows progress within the level. With 100 needed for this level, 300 for the
            // next and 150 gained so far, that is 50 of 200, a fill of 0.25.
            const float gained = static_cast<float>(meta.Experience) - static_cast<float>(current->need_exp);
            const float span = static_cast<float>(next->need_exp - current->need_exp);
            const float fill = gained / span;
            // If both rows need the same experience, the division by zero gives NaN or an
            // infinity. NaN would pass through clamp, so it is skipped; an infinity is clamped to
            // 0 or 1.
            if (!std::isnan(fill))
                slider->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
        }
    }
    const DivisionInfo& division = DataCenter::divisionData();
    RankTitleInfo.ShowTitleInfoByDisplayStar(static_cast<std::uint32_t>(division.csvId),
                                             static_cast<std::uint32_t>(division.star));
}

// The season block is shown only for a current season that has a table row and has not ended;
// otherwise its root is hidden.
void GUI_MainUI::RefreshSeasonInfo()
{
    const quorveldb::Season* season = DataCenter::CompetitionSeason().CurrentSeason();
    if (season == nullptr) {
        GUI_Tools::ObjectTool::ActiveObject(SeasonRoot.Get(), false);
        return;
    }
    GUI_Tools::ObjectTool::ActiveObject(SeasonRoot.Get(), true);
    const CSV_b_season_template::RowPtr row = CSV_b_season_template::FindData(static_cast<int>(season->season_id()));
    if (!row) {
        GUI_Tools::ObjectTool::ActiveObject(SeasonRoot.Get(), false);
        return;
    }
    const std::chrono::local_seconds now = TimeFormater::GetDateTime(DataCenter::serverTime());
    // The end itself no longer belongs to the season: with an end at 18:00, the block is hidden
    // from exactly 18:00 on, at the next refresh.
    if (SeasonEnd(*row) > now) {
        GUI_Tools::TextTool::SetText(SeasonName.Get(), row->MainUIName);
        GUI_Tools::IconTool::SetIconByAtlasName(SeasonIcon.Get(), SeasonAtlas, row->Icon);
    } else {
        GUI_Tools::ObjectTool::ActiveObject(SeasonRoot.Get(), false);
    }
}
