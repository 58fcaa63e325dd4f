#pragma once

#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"

#include <memory>
#include <vector>

// A player's buffs in a battle snapshot: one record per buff, in the order
// of the player's buff list.
class BuffManagerMemento : public IMemento {
public:
    std::vector<std::unique_ptr<IMemento>> buffs;

    void Transfer(MementoArchive& archive) override { archive.Records("buffs", buffs); }
};
