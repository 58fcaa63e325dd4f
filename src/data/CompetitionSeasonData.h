#pragma once

#include "core/Event.h"
#include "network/MessagePtr.h"

#include "PbCommon/PbCommon.pb.h"
#include "quorveldb/quorveldb.pb.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The competition seasons by state (not begun, running, ended).
class CompetitionSeasonData {
public:
    using SeasonList = std::vector<quorveldb::Season>;

    std::map<PbCommon::ESeasonState, SeasonList> _SeasonDic;

    Event<PbCommon::ESeasonAwardType> OnGetSeasonAward;
    // (new division id, total stars)
    Event<std::uint32_t, std::uint32_t> OnSeasonFinished;

    // The running season with the lowest id, or none.
    const quorveldb::Season* CurrentSeason();
    // The ended season with the lowest id, or none.
    const quorveldb::Season* GetFirstFinishedSeason();
    // The list of that state, made empty on first use.
    SeasonList& GetSeasonList(PbCommon::ESeasonState state);
    // The lowest season_id (the first of equal ones); none for an absent or
    // empty list.
    static const quorveldb::Season* GetMinSeason(const SeasonList* list);
    // Appends each season to the list of its state, in order (nothing is
    // cleared first); nothing for an absent list.
    void SetSeasonList(const google::protobuf::RepeatedPtrField<quorveldb::Season>* list);
    // Takes the first season of that id out of the list of that state.
    std::optional<quorveldb::Season> RemoveSeason(PbCommon::ESeasonState state, std::uint32_t id);
    // Moves the running season of that id to the ended list and starts the
    // next one; the moved season as it now stands in the ended list (valid
    // until that list changes), or none.
    quorveldb::Season* FinishSeason(std::uint32_t id);
    // Starts the not-begun season with the lowest id, if any.
    void TryStartSeason();
    // Takes a new total of stars: the player's division follows it (the
    // division argument is not used) and skin unlocks are re-evaluated.
    void ReduceDivision(std::uint32_t division, std::uint32_t totalStar);

    // Answer handlers: award drawn 580, season ended 583.
    void OnDrawSeasonAwardRsp(std::uint16_t result, const Network::MessagePtr& response,
                              const Network::MessagePtr& request);
    void OnNtfSeasonEnd(std::uint16_t result, const Network::MessagePtr& response, const Network::MessagePtr& request);
};
