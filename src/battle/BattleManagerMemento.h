#pragma once

#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"
#include "math/DFloat.h"

#include <cstdint>
#include <optional>

// The battle manager's record in a battle snapshot: its blackboard.
class BattleManagerMemento : public IMemento {
public:
    DFloat remainTime; // written as a DFloatMedium
    std::int32_t remainFrame = 0;
    std::int32_t highestScore = 0;
    // Our writer's extension: the physics accumulator that the restore step
    // starts from; none in a snapshot without it (the world's stays).
    std::optional<DFloat> physicsAccumulator;

    void Transfer(MementoArchive& archive) override
    {
        archive.Value("remainTime", remainTime);
        archive.Value("remainFrame", remainFrame);
        archive.Value("highestScore", highestScore);
        if (archive.IsReading() ? archive.Has("physicsAccumulator") : physicsAccumulator.has_value()) {
            DFloat value = physicsAccumulator.value_or(DFloat::Zero);
            archive.Value("physicsAccumulator", value);
            physicsAccumulator = value;
        }
    }
};
