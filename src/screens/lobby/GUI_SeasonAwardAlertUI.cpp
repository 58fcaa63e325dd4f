/*
 * Presents one finished season at a time, with the division it ended in, the division that follows
 * and the coins earned. TryGetAward only sends the request; the coins are added locally when the
 * season data reports a normal award. The window then moves on to the next finished season, or
 * hides if there is none. _FinishedSeason is the state that the drawing, the request and the
 * payout all read.
 */
#include "screens/lobby/GUI_SeasonAwardAlertUI.h"

#include "data/DataCenter.h"
#include "data/config/CSV_b_division_temlate.h"
#include "data/config/CSV_b_season_template.h"
#include "data/config/TextLocalization.h"
#include "network/NetworkManager.h"
#include "ui/GUI_MessageManager.h"
#include "ui/GUI_Tools.h"
#include "ui/GUI_WindowNeeds.h"

#include "gateproto/gateproto.pb.h"

#include <memory>

namespace {
// Icon and name change together or not at all: an id without a row leaves both as they were.
void ShowDivision(std::uint32_t divisionId, Engine::Image* icon, Engine::Text* name)
{
    const auto row = CSV_b_division_temlate::FindData(static_cast<int>(divisionId));
    if (!row)
        return;
    GUI_Tools::IconTool::SetIconByAtlasName(icon, "Atlas_UI_Rank_Icon", row->Icon);
    GUI_Tools::TextTool::SetText(name, row->Name);
}
} // namespace

void GUI_SeasonAwardAlertUI::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("PreSeasonId", PreSeasonId);
    needs.Field("AwardCount", AwardCount);
}

void GUI_SeasonAwardAlertUI::OnEnable()
{
    DataCenter::CompetitionSeason().OnGetSeasonAward.Add(
        [this](PbCommon::ESeasonAwardType type) { OnGetNormalAward(type); }, this);
}

void GUI_SeasonAwardAlertUI::OnDisable() { DataCenter::CompetitionSeason().OnGetSeasonAward.RemoveOwner(this); }

void GUI_SeasonAwardAlertUI::ShowFinishedSeason(const quorveldb::Season& season)
{
    SetFinishedSeason(season);
    RefreshUIInfo();
}

void GUI_SeasonAwardAlertUI::RefreshUIInfo()
{
    RefreshAwardInfo();
    RefreshPreSeasonInfo();
    RefreshPostSeasonInfo();
}

void GUI_SeasonAwardAlertUI::RefreshAwardInfo()
{
    // The amount belongs to the division the season ended in, not the one after it. GotAward reads
    // the same row, so the sum shown is the sum added.
    const auto row = CSV_b_division_temlate::FindData(static_cast<int>(_FinishedSeason.division_id()));
    if (row)
        GUI_Tools::TextTool::SetText(AwardCount.Get(), std::to_string(row->GainCoin));
}

void GUI_SeasonAwardAlertUI::RefreshPreSeasonInfo()
{
    const auto season = CSV_b_season_template::FindData(static_cast<int>(_FinishedSeason.season_id()));
    // An unknown season clears the text, so the name of the season shown before does not remain.
    GUI_Tools::TextTool::SetText(PreSeasonId.Get(), season ? season->SeasonUIName : std::string());
    ShowDivision(_FinishedSeason.division_id(), PreRankTitleIcon.Get(), PreRankName.Get());
}

void GUI_SeasonAwardAlertUI::RefreshPostSeasonInfo()
{
    ShowDivision(_FinishedSeason.after_division_id(), PostRankTitleIcon.Get(), PostRankName.Get());
}

void GUI_SeasonAwardAlertUI::TryGetAward()
{
    auto request = std::make_shared<gateproto::DrawSeasonAwardReq>();
    request->set_session_id(DataCenter::sessionId);
    request->set_season_id(_FinishedSeason.season_id());
    request->set_type(PbCommon::E_NORMAL_AWARD);
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, request, true);
}

void GUI_SeasonAwardAlertUI::OnGetNormalAward(PbCommon::ESeasonAwardType type)
{
    if (type != PbCommon::E_NORMAL_AWARD)
        return;
    // Must run before _FinishedSeason is replaced, since it takes the division from there;
    // afterwards it would pay the next season's amount.
    GotAward();
    if (const quorveldb::Season* next = DataCenter::CompetitionSeason().GetFirstFinishedSeason()) {
        _FinishedSeason = *next;
        RefreshUIInfo();
    } else {
        HideWindow();
    }
    GUI_MessageManager::Instance()->ShowErrorTip(TextLocalization::GetLocalizationText("GetSeasonAward"), false);
}

void GUI_SeasonAwardAlertUI::GotAward()
{
    const auto row = CSV_b_division_temlate::FindData(static_cast<int>(_FinishedSeason.division_id()));
    if (!row)
        return;
    PlayerMetaData& meta = DataCenter::MetaData();
    // A row with GainCoin 200 takes a balance of 1000 to 1200; without a row the balance stays as
    // it is.
    meta.SetGoldCoin(meta.GoldCoin() + static_cast<std::uint32_t>(row->GainCoin));
}
