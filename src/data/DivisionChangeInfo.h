#pragma once

#include "data/DivisionInfo.h"

#include <cstdint>

// A division change reported by a game-result notice.
class DivisionChangeInfo {
public:
    DivisionInfo oldInfo;
    DivisionInfo newInfo;
    std::int32_t starChange = 0; // negative when stars were lost
};
