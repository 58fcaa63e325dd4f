#pragma once

#include "battle/IJudge.h"

// The judge of network battles: the battle ends when no step remains.
class TimeJudge : public IJudge {
public:
    bool IsBattleEnd(const BattleBlackboard& blackboard) override { return blackboard.remainFrame <= 0; }
};
