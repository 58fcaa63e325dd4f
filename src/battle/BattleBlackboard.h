#pragma once

#include "math/DFloat.h"

#include <cstdint>

// The battle's counters.
struct BattleBlackboard {
    DFloat remainTime = DFloat(300);  // seconds left
    std::int32_t remainFrame = 15000; // simulation steps left
    std::int32_t highestScore = 0;
};
