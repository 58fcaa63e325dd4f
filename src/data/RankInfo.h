#pragma once

#include "PbCommon/PbCommon.pb.h"

#include <cstdint>
#include <string>

// One entry of a world-rank list.
class RankInfo {
public:
    PbCommon::ERankType rankType = PbCommon::E_Rank_Division;
    std::uint32_t rank = 0;
    std::string nickname;
    std::uint32_t headIconId = 0;
    std::uint32_t param = 0;
    std::uint32_t star = 0;

    // Negative when this entry comes first: the larger param first, on equal
    // param the one with more stars (each difference a 32-bit signed
    // subtraction).
    int CompareTo(const RankInfo& other) const;
};
