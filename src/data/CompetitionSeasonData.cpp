/*
 * Keeps the seasons in one list per state and moves them between lists as server messages arrive.
 * A season-end notice moves the named season from running to ended, starts the lowest not-begun
 * one, then recomputes the player's division from the new star total and raises OnSeasonFinished.
 * Drawing a normal award takes its season out of the ended list. The lists hold seasons by value,
 * so a pointer into one is good only until that list changes.
 */
#include "data/CompetitionSeasonData.h"

#include "data/DataCenter.h"
#include "data/StarCount.h"
#include "data/config/CSV_b_division_temlate.h"

#include "gateproto/gateproto.pb.h"

const quorveldb::Season* CompetitionSeasonData::CurrentSeason()
{
    return GetMinSeason(&GetSeasonList(PbCommon::E_Season_Not_End));
}

const quorveldb::Season* CompetitionSeasonData::GetFirstFinishedSeason()
{
    return GetMinSeason(&GetSeasonList(PbCommon::E_Season_End));
}

CompetitionSeasonData::SeasonList& CompetitionSeasonData::GetSeasonList(PbCommon::ESeasonState state)
{
    // Indexing inserts an empty list for a state not seen before, so even a plain lookup can
    // change the map and callers get a reference in every case.
    return _SeasonDic[state];
}

const quorveldb::Season* CompetitionSeasonData::GetMinSeason(const SeasonList* list)
{
    if (!list)
        return nullptr;
    const quorveldb::Season* min = nullptr;
    for (const quorveldb::Season& season : *list) {
        // The strict comparison keeps the first of equal ids: for 5, 3, 3 the result is the
        // earlier 3.
        if (!min || season.season_id() < min->season_id())
            min = &season;
    }
    return min;
}

void CompetitionSeasonData::SetSeasonList(const google::protobuf::RepeatedPtrField<quorveldb::Season>* list)
{
    if (!list)
        return;
    for (const quorveldb::Season& season : *list)
        GetSeasonList(static_cast<PbCommon::ESeasonState>(season.state())).push_back(season);
}

std::optional<quorveldb::Season> CompetitionSeasonData::RemoveSeason(PbCommon::ESeasonState state, std::uint32_t id)
{
    SeasonList& list = GetSeasonList(state);
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->season_id() == id) {
            // Moved out before the erase, which destroys this element and shifts the later ones
            // down.
            quorveldb::Season season = std::move(*it);
            list.erase(it);
            return season;
        }
    }
    return std::nullopt;
}

quorveldb::Season* CompetitionSeasonData::FinishSeason(std::uint32_t id)
{
    std::optional<quorveldb::Season> season = RemoveSeason(PbCommon::E_Season_Not_End, id);
    if (!season)
        return nullptr;
    season->set_state(PbCommon::E_Season_End);
    SeasonList& ended = GetSeasonList(PbCommon::E_Season_End);
    ended.push_back(std::move(*season));
    // TryStartSeason changes only the not-begun and running lists, so this index still names the
    // season just appended.
    std::size_t index = ended.size() - 1;
    TryStartSeason();
    return &GetSeasonList(PbCommon::E_Season_End)[index];
}

void CompetitionSeasonData::TryStartSeason()
{
    const quorveldb::Season* next = GetMinSeason(&GetSeasonList(PbCommon::E_Season_Not_Begin));
    if (!next)
        return;
    // The id is passed by value because next points into the very list that RemoveSeason changes.
    // That id was just found there, so the result holds a season.
    std::optional<quorveldb::Season> season = RemoveSeason(PbCommon::E_Season_Not_Begin, next->season_id());
    season->set_state(PbCommon::E_Season_Not_End);
    GetSeasonList(PbCommon::E_Season_Not_End).push_back(std::move(*season));
}

void CompetitionSeasonData::ReduceDivision(std::uint32_t, std::uint32_t totalStar)
{
    const std::int32_t stars = StarCount::Total(totalStar, "season end");
    DataCenter::totalStar = stars;
    DivisionInfo& division = DataCenter::divisionData();
    division.csvId = CSV_b_division_temlate::GetDivisionId(stars);
    division.csv = CSV_b_division_temlate::FindData(division.csvId);
    // Without a row for the id, the division, grade and star keep their former values, while csvId
    // already has the new one.
    if (division.csv) {
        division.division = division.csv->Division;
        division.grade = division.csv->Grade;
        division.star = StarCount::InDivision(stars, division.csvId);
    }
    DataCenter::ExteriorData().UpdateExteriorLockState();
}

void CompetitionSeasonData::OnDrawSeasonAwardRsp(std::uint16_t result, const Network::MessagePtr&,
                                                 const Network::MessagePtr& request)
{
    const auto* req = Network::MessageAs<gateproto::DrawSeasonAwardReq>(request);
    if (result != 0 || !req)
        return;
    auto type = static_cast<PbCommon::ESeasonAwardType>(req->type());
    // The type and season id come from the request, as the response is not read. A best award
    // leaves the season lists alone and only sets the reminder to 0.
    if (type == PbCommon::E_NORMAL_AWARD)
        RemoveSeason(PbCommon::E_Season_End, req->season_id());
    else if (type == PbCommon::E_BEST_AWARD)
        DataCenter::ReminderData().SetReminderData(PbCommon::E_Season_Award, 0);
    OnGetSeasonAward.Invoke(type);
}

void CompetitionSeasonData::OnNtfSeasonEnd(std::uint16_t result, const Network::MessagePtr& response,
                                           const Network::MessagePtr&)
{
    const auto* ntf = Network::MessageAs<gateproto::NtfSeasonEnd>(response);
    if (result != 0 || !ntf)
        return;
    quorveldb::Season* finished = FinishSeason(ntf->season_id());
    DataCenter::ReminderData().RefreshSeasonRemind();
    if (finished) {
        // Must run before ReduceDivision overwrites csvId: this stores the division held up to
        // now, next to the one the notice brings. When no running season had that id, only this
        // step is skipped.
        finished->set_division_id(static_cast<std::uint32_t>(DataCenter::divisionData().csvId));
        finished->set_after_division_id(ntf->division_id());
    }
    ReduceDivision(ntf->division_id(), ntf->star_num());
    OnSeasonFinished.Invoke(ntf->division_id(), ntf->star_num());
}
