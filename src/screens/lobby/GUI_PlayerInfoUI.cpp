/*
 * Draws the player's level, identity and statistics from the shared DataCenter objects into the
 * window's texts, and keeps no copy of them. OnStart fills both tabs once; after that, name and
 * icon changes redraw the personal part. Turning the personal tab on sends a search for the
 * player's own role id, and the answer comes back through the social data's search event, is
 * written into the shared statistics and then drawn.
 */
#include "screens/lobby/GUI_PlayerInfoUI.h"

#include "data/DataCenter.h"
#include "data/config/CSV_b_head_icon.h"
#include "data/config/CSV_b_player_levels.h"
#include "network/NetworkManager.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_Tools.h"
#include "ui/GUI_WindowNeeds.h"

#include "gateproto/gateproto.pb.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {
constexpr const char* kHeadIconAtlas = "Atlas_UI_Head_Icon";
constexpr const char* kMax = "Max";
constexpr const char* kPlusMax = "+Max";

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& content)
{
    GUI_Tools::TextTool::SetText(text.Get(), content);
}

// The table holds the bonus in tenths of a percent: 25 gives "+2.5%" and 150 gives "+15%".
std::string GoldBonus(int coinBonus)
{
    return "+" + GUI_PlayerInfoUI::FormatSingle(static_cast<float>(coinBonus) / 10.0f) + "%";
}

std::string FriendBonus(int friendBonus) { return "+" + std::to_string(friendBonus); }
} // namespace

std::string GUI_PlayerInfoUI::FormatSingle(float value)
{
    // The longest result has a sign, seven digits, a point and an exponent such as E+38, which
    // fits the buffer easily. From eight digits before the point on, the exponent form appears:
    // 12345678 becomes "1.234568E+07".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return buffer;
}

void GUI_PlayerInfoUI::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("LevelInfoArea", LevelInfoArea);
    needs.Field("CurrentLevelText", CurrentLevelText);
    needs.Field("CurrentLevelExpProgress", CurrentLevelExpProgress);
    needs.Field("CurrentLevelExpText", CurrentLevelExpText);
    needs.Field("CurrentlevelGoldAddtive", CurrentlevelGoldAddtive);
    needs.Field("NextLevelGoldAddtive", NextLevelGoldAddtive);
    needs.Field("CurrentlevelFriendAddtive", CurrentlevelFriendAddtive);
    needs.Field("NextLevelFriendAddtive", NextLevelFriendAddtive);
    needs.Field("PersonalInfoArea", PersonalInfoArea);
    needs.Field("HeadIcon", HeadIcon);
    needs.Field("LevelText", LevelText);
    needs.Field("PlayerNameText", PlayerNameText);
    needs.Field("IdText", IdText);
    needs.Field("TotalPlayCountText", TotalPlayCountText);
    needs.Field("MaxBreakCountText", MaxBreakCountText);
    needs.Field("TotalBreakCountText", TotalBreakCountText);
    needs.Field("MaxBeatCountText", MaxBeatCountText);
    needs.Field("TotalBeatCountText", TotalBeatCountText);
    needs.Field("MaxStarCountText", MaxStarCountText);
    needs.Field("TotalStarCountText", TotalStarCountText);
    needs.Field("ExteriorCountText", ExteriorCountText);
    needs.Field("LevelInfo", LevelInfo);
    needs.Field("PersonalInfo", PersonalInfo);
}

void GUI_PlayerInfoUI::OnStart()
{
    RefreshLevelInfo();
    RefreshPersonalInfo();
    RefreshStatisticsInfo();
}

// Each handler captures this and is registered with this as its owner, so OnDisable can remove it
// by owner. A subscription added here needs its counterpart there, or it would be called on a
// hidden window and be added a second time at the next enable.
void GUI_PlayerInfoUI::OnEnable()
{
    PlayerMetaData& meta = DataCenter::MetaData();
    meta.OnChangeNikeName.Add([this] { RefreshPersonalInfo(); }, this);
    meta.OnChangeIcon.Add([this] { RefreshPersonalInfo(); }, this);
    DataCenter::SocialData().OnSearchFriendResult.Add(
        [this](const gateproto::FriendInfo* info) { OnPlayerStatisticsRsp(info); }, this);
    if (Engine::Toggle* toggle = LevelInfo.Get())
        toggle->OnValueChanged().Add([this](bool isOn) { OnLevelInfoToggleChanged(isOn); }, this);
    if (Engine::Toggle* toggle = PersonalInfo.Get())
        toggle->OnValueChanged().Add([this](bool isOn) { OnPersonalInfoToggleChanged(isOn); }, this);
}

void GUI_PlayerInfoUI::OnDisable()
{
    PlayerMetaData& meta = DataCenter::MetaData();
    meta.OnChangeNikeName.RemoveOwner(this);
    meta.OnChangeIcon.RemoveOwner(this);
    DataCenter::SocialData().OnSearchFriendResult.RemoveOwner(this);
    if (Engine::Toggle* toggle = LevelInfo.Get())
        toggle->OnValueChanged().RemoveOwner(this);
    if (Engine::Toggle* toggle = PersonalInfo.Get())
        toggle->OnValueChanged().RemoveOwner(this);
}

void GUI_PlayerInfoUI::RefreshLevelInfo()
{
    const std::uint32_t level = DataCenter::MetaData().Level();
    CSV_b_player_levels::RowPtr cur;
    CSV_b_player_levels::GetLevelFast(static_cast<int>(level), cur);
    SetText(CurrentLevelText, std::to_string(level));
    // Without a row for the level, the bonus texts keep what they showed before.
    if (cur) {
        SetText(CurrentlevelGoldAddtive, GoldBonus(cur->coin_bonus));
        SetText(CurrentlevelFriendAddtive, FriendBonus(cur->friend_bonus));
    }

    // The last level has no next row to measure against, so the bar is set full and the texts show
    // fixed words. This branch does not need the current row either.
    if (static_cast<std::int64_t>(level) >= CSV_b_player_levels::MaxLevel) {
        SetText(NextLevelGoldAddtive, kPlusMax);
        SetText(NextLevelFriendAddtive, kPlusMax);
        GUI_Tools::SliderTool::SetValue(CurrentLevelExpProgress.Get(), 1.0f);
        SetText(CurrentLevelExpText, kMax);
        return;
    }

    CSV_b_player_levels::RowPtr next;
    CSV_b_player_levels::GetLevelFast(static_cast<int>(level) + 1, next);
    if (!cur || !next)
        return;
    SetText(NextLevelGoldAddtive, GoldBonus(next->coin_bonus));
    SetText(NextLevelFriendAddtive, FriendBonus(next->friend_bonus));
    // need_exp is a running total, so progress is counted from this level's own threshold. With
    // thresholds 100 and 300 and an experience of 150, a is 50 and d is 200: the bar stands at
    // 0.25 and the text reads "50/200". Only the bar is clamped; the text shows a as it comes out.
    const float a = static_cast<float>(DataCenter::MetaData().Experience) - static_cast<float>(cur->need_exp);
    const float d = static_cast<float>(next->need_exp - cur->need_exp);
    GUI_Tools::SliderTool::SetValue(CurrentLevelExpProgress.Get(), std::clamp(a / d, 0.0f, 1.0f));
    SetText(CurrentLevelExpText, FormatSingle(a) + "/" + FormatSingle(d));
}

void GUI_PlayerInfoUI::RefreshPersonalInfo()
{
    const PlayerMetaData& meta = DataCenter::MetaData();
    // An icon id without a table row leaves the picture unchanged, while the texts below are still
    // updated.
    if (auto row = CSV_b_head_icon::FindData(static_cast<int>(meta.HeadIconId)))
        GUI_Tools::IconTool::SetIconByAtlasName(HeadIcon.Get(), kHeadIconAtlas, row->Icon);
    SetText(LevelText, std::to_string(meta.Level()));
    SetText(PlayerNameText, meta.NikeName);
    SetText(IdText, std::to_string(meta.RoleId));
}

void GUI_PlayerInfoUI::RefreshStatisticsInfo()
{
    const PlayerStatisticsData& stats = DataCenter::StatisticsData();
    SetText(TotalPlayCountText, std::to_string(stats.TotalPlayCount));
    SetText(TotalBreakCountText, std::to_string(stats.TotalBreakCount));
    SetText(TotalBeatCountText, std::to_string(stats.TotalBeatCount));
    SetText(TotalStarCountText, std::to_string(stats.TotalStarCount));
    SetText(MaxBreakCountText, std::to_string(stats.MaxBreakCount));
    SetText(MaxBeatCountText, std::to_string(stats.MaxBeatCount));
    SetText(MaxStarCountText, std::to_string(stats.MaxStarCount));
    SetText(ExteriorCountText, std::to_string(stats.PurchasedExteriorCount));
}

void GUI_PlayerInfoUI::OnLevelInfoToggleChanged(bool isOn)
{
    if (Engine::GameObject* area = LevelInfoArea.Get())
        area->SetActive(isOn);
}

void GUI_PlayerInfoUI::OnPersonalInfoToggleChanged(bool isOn)
{
    if (Engine::GameObject* area = PersonalInfoArea.Get())
        area->SetActive(isOn);
    // Switching the tab off only hides the area; the request goes out on switching it on. Until
    // the answer arrives, the texts show the statistics stored so far.
    if (!isOn)
        return;
    auto request = std::make_shared<gateproto::SearchFriendReq>();
    request->set_session_id(DataCenter::sessionId);
    request->set_role_id(DataCenter::MetaData().RoleId);
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, request, true);
}

void GUI_PlayerInfoUI::OnPlayerStatisticsRsp(const gateproto::FriendInfo* info)
{
    // A null answer stores nothing but still redraws from the stored values. The role id check is
    // needed because the search event is shared: without it, another player's record would
    // overwrite the player's own statistics.
    if (info != nullptr) {
        if (info->role_id() != DataCenter::MetaData().RoleId)
            return;
        PlayerStatisticsData& stats = DataCenter::StatisticsData();
        // The message uses other words than the statistics: kills are stored as beats, crowns as
        // stars, and skins as purchased exteriors.
        stats.MaxBeatCount = info->max_kill_num();
        stats.MaxBreakCount = info->max_break_num();
        stats.MaxStarCount = info->max_crown_num();
        stats.TotalBeatCount = info->total_kill_num();
        stats.TotalBreakCount = info->total_break_num();
        stats.TotalPlayCount = info->game_times();
        stats.TotalStarCount = info->total_crown_num();
        stats.PurchasedExteriorCount = info->skin_num();
    }
    RefreshStatisticsInfo();
}

void GUI_PlayerInfoUI::OnEditPersonalInfoClicked() { GUI_Manager::Instance()->ShowWindowWithName(EditWindowName); }

void GUI_PlayerInfoUI::OnGetExpButtonClicked() { GUI_Manager::Instance()->ShowWindowWithName(GetExpWindowName); }
