#pragma once

#include "data/RankInfo.h"

#include <google/protobuf/repeated_ptr_field.h>

#include <vector>

namespace gateproto {
class RankInfo;
}

// The last world-rank list the server sent.
class RankListInfo {
public:
    PbCommon::ERankType rankType = PbCommon::E_Rank_Division;
    std::vector<RankInfo> rankList;

    // Rebuilds the list for that category, one entry per rank in order. For
    // the division ranking each entry's star counts only the stars inside its
    // division (its param); the other categories carry no stars.
    void ConvertRanks(std::uint32_t type, const google::protobuf::RepeatedPtrField<gateproto::RankInfo>& ranks);
};
