#pragma once

#include "battle/BattleBlackboard.h"

// The end test of a battle.
class IJudge {
public:
    virtual ~IJudge() = default;
    virtual bool IsBattleEnd(const BattleBlackboard& blackboard) = 0;
};
