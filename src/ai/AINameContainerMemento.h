#pragma once

#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"

#include <cstdint>
#include <vector>

// The bot names of a battle in their rotation order, by name row id.
class AINameContainerMemento : public IMemento {
public:
    std::vector<std::int32_t> nameIdList;

    void Transfer(MementoArchive& archive) override { archive.Value("nameIdList", nameIdList); }
};
