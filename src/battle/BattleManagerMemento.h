#pragma once

#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"
#include "math/DFloat.h"

#include <cstdint>
#include <optional>
#include <vector>

// The battle manager's record in a battle snapshot: its blackboard.
class BattleManagerMemento : public IMemento {
public:
    DFloat remainTime; // written as a DFloatMedium
    std::int32_t remainFrame = 0;
    std::int32_t highestScore = 0;
    // Our writer's extension: the physics accumulator that the restore step
    // starts from; none in a snapshot without it (the world's stays).
    std::optional<DFloat> physicsAccumulator;
    // The roster's rankings (player ids, team ids), applied once every
    // player is back.
    std::optional<std::vector<std::uint64_t>> rankOrder;
    std::optional<std::vector<std::int32_t>> teamRankOrder;

    void Transfer(MementoArchive& archive) override
    {
        archive.Value("remainTime", remainTime);
        archive.Value("remainFrame", remainFrame);
        archive.Value("highestScore", highestScore);
        archive.Extension("physicsAccumulator", physicsAccumulator);
        archive.Extension("rankOrder", rankOrder);
        archive.Extension("teamRankOrder", teamRankOrder);
    }
};
