#pragma once

#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"
#include "math/DFloat.h"

#include <cstdint>

// The battle manager's record in a battle snapshot: its blackboard.
class BattleManagerMemento : public IMemento {
public:
    DFloat remainTime; // written as a DFloatMedium
    std::int32_t remainFrame = 0;
    std::int32_t highestScore = 0;

    void Transfer(MementoArchive& archive) override
    {
        archive.Value("remainTime", remainTime);
        archive.Value("remainFrame", remainFrame);
        archive.Value("highestScore", highestScore);
    }
};
