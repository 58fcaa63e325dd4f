/*
 * Fills the season window from two sources: a copy of the running season, which holds the claim
 * state, and the config row with the same id, which holds the dates, the rewards and the division
 * needed. OnStart reads both and then draws each section; without a row the season texts stay as
 * they are, but the division list is still filled. A claim goes out from TryGetKingAward and comes
 * back through the store's event to OnGetKingAward, which marks it as drawn, updates the button
 * and credits the rewards locally.
 */
#include "screens/lobby/GUI_CompetitionSeasonUI.h"

#include "screens/lobby/GUI_CompetitionSeason_AwardItem.h"

#include "assets/AssetManager.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_division_temlate.h"
#include "data/config/TextLocalization.h"
#include "network/NetworkManager.h"
#include "shell/TimeFormater.h"
#include "ui/GUI_MessageManager.h"
#include "ui/GUI_ReminderManager.h"
#include "ui/GUI_WindowNeeds.h"

#include "engine/Debug.h"

#include "gateproto/gateproto.pb.h"

#include <array>
#include <memory>

namespace {
constexpr int SecondsPerDay = 24 * 60 * 60;
}

int GUI_CompetitionSeasonUI::DaysLeft(std::chrono::local_seconds now, int endYear, int endMonth, int endDate)
{
    using namespace std::chrono;
    const year_month_day date{year{endYear}, month{static_cast<unsigned>(endMonth)},
                              day{static_cast<unsigned>(endDate)}};
    // An impossible date, such as 31 February, counts as a season with no days left.
    if (!date.ok())
        return 0;
    const local_seconds end{local_days{date}};
    if (end <= now)
        return 0;
    const long long remaining = duration_cast<seconds>(end - now).count();
    // A part of a day rounds up: 90000 seconds left is one full day plus 3600 seconds and gives 2,
    // while exactly 86400 gives 1.
    return static_cast<int>(remaining / SecondsPerDay + (remaining % SecondsPerDay > 0 ? 1 : 0));
}

void GUI_CompetitionSeasonUI::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("KingAwardButton", KingAwardButton);
    needs.Field("GridLayoutHelper", GridLayoutHelper);
}

void GUI_CompetitionSeasonUI::OnStart()
{
    // With no running season both members stay empty, and the refreshes below that need them
    // return early.
    if (const quorveldb::Season* running = DataCenter::CompetitionSeason().CurrentSeason()) {
        _CurrentSeason = *running;
        _CurSeasonCSV = CSV_b_season_template::FindData(static_cast<int>(running->season_id()));
        if (!_CurSeasonCSV)
            Engine::Debug::LogError("CompetitionSeasonUI: no season row " + std::to_string(running->season_id()));
    }
    RefreshSeasonTitle();
    RefreshEndCount();
    RefreshKingAward();
    // The pool and the scroll action have to exist before the list is filled, because
    // DisplayAwardItem skips a slot when there is no pool.
    InitAwardListPage();
    RefreshAwardList();
    RefreshAwardButtonState();
    GUI_ReminderManager::Instance()->CheckRemindForWindow(WindowName(), PbCommon::E_Season_Award);
}

void GUI_CompetitionSeasonUI::OnEnable()
{
    DataCenter::CompetitionSeason().OnGetSeasonAward.Add(
        [this](PbCommon::ESeasonAwardType type) { OnGetKingAward(type); }, this);
}

void GUI_CompetitionSeasonUI::OnDisable() { DataCenter::CompetitionSeason().OnGetSeasonAward.RemoveOwner(this); }

std::string GUI_CompetitionSeasonUI::GetFormatData(int year, int month, int day) const
{
    return TextLocalization::Format(DataFormat, {std::to_string(year), std::to_string(month), std::to_string(day)});
}

void GUI_CompetitionSeasonUI::RefreshSeasonTitle()
{
    if (!_CurSeasonCSV)
        return;
    const CSV_b_season_template& row = *_CurSeasonCSV;
    if (Engine::Text* text = SeasonId.Get())
        text->SetText(row.SeasonUIName);
    if (Engine::Text* text = StartDate.Get())
        text->SetText(GetFormatData(row.BeginYear, row.BeginMonth, row.BeginDate));
    if (Engine::Text* text = EndDate.Get())
        text->SetText(GetFormatData(row.EndYear, row.EndMonth, row.EndDate));
}

void GUI_CompetitionSeasonUI::RefreshEndCount()
{
    if (!_CurSeasonCSV)
        return;
    // The days are counted from the server's time, and nothing here repeats the count, so the
    // number shown is the one from the last call.
    const auto now = TimeFormater::GetDateTime(DataCenter::serverTime());
    const int days = DaysLeft(now, _CurSeasonCSV->EndYear, _CurSeasonCSV->EndMonth, _CurSeasonCSV->EndDate);
    if (Engine::Text* text = EndDateCount.Get())
        text->SetText(std::to_string(days));
}

void GUI_CompetitionSeasonUI::RefreshKingAward()
{
    if (!_CurSeasonCSV)
        return;
    const CSV_b_season_template& row = *_CurSeasonCSV;
    // An unknown division id leaves the name in the condition text blank instead of failing.
    const auto division = CSV_b_division_temlate::FindData(row.DivisionID);
    if (Engine::Text* text = AwardCondition.Get())
        text->SetText(TextLocalization::Format(AwardConditionFormat, {division ? division->Name : std::string()}));
    const std::array<std::pair<int, int>, 3> rewards{{{row.RewardType01, row.RewardValue01},
                                                      {row.RewardType02, row.RewardValue02},
                                                      {row.RewardType03, row.RewardValue03}}};
    // The loop stops at the shorter of the two lists: with two items on the template the third
    // reward is not shown.
    for (std::size_t i = 0; i < rewards.size() && i < KingAwardItems.size(); ++i)
        TryShowAwardItem(KingAwardItems[i].Get(), rewards[i].first, rewards[i].second);
}

void GUI_CompetitionSeasonUI::TryShowAwardItem(GUI_SeasonKingAwardItem* item, int type, int idOrCount)
{
    if (item == nullptr)
        return;
    // A negative type marks a reward slot with nothing to show, so its item is hidden.
    if (type < 0)
        item->HideAwardItem();
    else
        item->ShowAwardItem(type, idOrCount);
}

void GUI_CompetitionSeasonUI::InitAwardListPage()
{
    auto proto = AssetManager::Load<Engine::Template>(AwardItemPath);
    if (!proto) {
        Engine::Debug::LogError(std::string("CompetitionSeasonUI: no row template at ") + AwardItemPath);
        return;
    }
    _SeasonAwardItemPool = std::make_unique<GUI_LogicObjectPool>(proto, 3, 1);
    if (GUI_GridLayoutGroupHelper* helper = GridLayoutHelper.Get())
        helper->SetScrollAction([this](GUI_ScrollItem* slot) { DisplayAwardItem(slot); });
}

void GUI_CompetitionSeasonUI::RefreshAwardList()
{
    GUI_GridLayoutGroupHelper* helper = GridLayoutHelper.Get();
    if (helper == nullptr)
        return;
    helper->Clear();
    helper->FillPage(CSV_b_division_temlate::DateCount());
}

void GUI_CompetitionSeasonUI::DisplayAwardItem(GUI_ScrollItem* item)
{
    if (item == nullptr || !_SeasonAwardItemPool)
        return;
    GUI_LogicObject* row = _SeasonAwardItemPool->GetOneLogicComponent();
    // A null or differently typed pooled object fails the cast and the slot gets no target.
    // LogicIndex is used here as the position in the division table.
    if (auto* award = dynamic_cast<GUI_CompetitionSeason_AwardItem*>(row)) {
        item->SetTarget(award);
        award->ShowAwardItem(item->LogicIndex());
    }
}

void GUI_CompetitionSeasonUI::RefreshAwardButtonState()
{
    if (!_CurSeasonCSV || !_CurrentSeason)
        return;
    // Division ids are compared by size, so a higher id counts as a higher rank: a season asking
    // for 20 lets 20 and 21 claim but not 19.
    if (Engine::Button* button = KingAwardButton.Get())
        button->SetInteractable(DataCenter::divisionData().csvId >= _CurSeasonCSV->DivisionID);
    // Whether the award was drawn is kept apart from whether the division is high enough: the
    // first sets the couple, the second only the button.
    const bool claimable = !_CurrentSeason->best_drawn();
    AwardButtonCouple.SetPositiveUp(claimable);
    AwardButtonCouple.MutexSide(claimable);
}

// Only sends the request: nothing is marked or credited until the answer comes back through
// OnGetKingAward.
void GUI_CompetitionSeasonUI::TryGetKingAward()
{
    if (!_CurrentSeason)
        return;
    auto request = std::make_shared<gateproto::DrawSeasonAwardReq>();
    request->set_session_id(DataCenter::sessionId);
    request->set_season_id(_CurrentSeason->season_id());
    request->set_type(PbCommon::E_BEST_AWARD);
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, request, true);
}

void GUI_CompetitionSeasonUI::OnGetKingAward(PbCommon::ESeasonAwardType type)
{
    if (type != PbCommon::E_BEST_AWARD || !_CurrentSeason)
        return;
    _CurrentSeason->set_best_drawn(true);
    // The window holds a copy of the running season: the store's own record
    // is marked too, so the award reads as drawn when the window opens again.
    for (quorveldb::Season& season : DataCenter::CompetitionSeason().GetSeasonList(PbCommon::E_Season_Not_End))
        if (season.season_id() == _CurrentSeason->season_id())
            season.set_best_drawn(true);
    // Has to follow the marking above, since the button state is read from the drawn flag of the
    // window's copy.
    RefreshAwardButtonState();
    if (_CurSeasonCSV && DataCenter::divisionData().csvId >= _CurSeasonCSV->DivisionID) {
        GetKingAward(_CurSeasonCSV->RewardType01, _CurSeasonCSV->RewardValue01);
        GetKingAward(_CurSeasonCSV->RewardType02, _CurSeasonCSV->RewardValue02);
        GetKingAward(_CurSeasonCSV->RewardType03, _CurSeasonCSV->RewardValue03);
    }
    GUI_MessageManager::Instance()->ShowErrorTip(TextLocalization::GetLocalizationText("GetSeasonKingAward"), false);
}

// Credits one reward to the client's own data: a skin by its id, coins by adding the amount, so
// 100 held and a reward of 50 give 150. Other types change nothing.
void GUI_CompetitionSeasonUI::GetKingAward(int type, int idOrCount)
{
    if (type == PbCommon::E_Award_Type_Skin) {
        DataCenter::ExteriorData().AddExterior(static_cast<std::uint32_t>(idOrCount));
    } else if (type == PbCommon::E_Award_Type_Coin) {
        PlayerMetaData& meta = DataCenter::MetaData();
        meta.SetGoldCoin(meta.GoldCoin() + static_cast<std::uint32_t>(idOrCount));
    }
}
