#pragma once

#include "battle/snapshot/IMemento.h"
#include "math/DFloat.h"

#include <cstdint>

// The battle manager's record in a battle snapshot: its blackboard.
class BattleManagerMemento : public IMemento {
public:
    DFloat remainTime; // written as its raw value
    std::int32_t remainFrame = 0;
    std::int32_t highestScore = 0;
};
