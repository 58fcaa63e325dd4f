#pragma once

#include "battle/IJudge.h"

#include <cstdint>

// A judge that ends the battle once someone reaches a score.
class ScoreJudge : public IJudge {
public:
    std::int32_t targetScore = 0;

    bool IsBattleEnd(const BattleBlackboard& blackboard) override { return blackboard.highestScore >= targetScore; }
};
