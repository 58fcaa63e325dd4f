#pragma once

#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"

#include <cstdint>

// The battle random generator's record: its seed and the draws made since.
class BattleRandomMemento : public IMemento {
public:
    std::int32_t seed = 0;
    std::uint32_t callCount = 0;

    BattleRandomMemento() = default;
    BattleRandomMemento(std::int32_t seed_, std::uint32_t callCount_) : seed(seed_), callCount(callCount_) {}

    void Transfer(MementoArchive& archive) override
    {
        archive.Value("seed", seed);
        archive.Value("callCount", callCount);
    }
};
