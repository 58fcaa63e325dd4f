#pragma once

#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"

#include <cstdint>
#include <memory>
#include <vector>

// The element registry's record: its id counter and one record per
// registered placed element that takes part in snapshots, in registration
// order.
class ElemManagerMmt : public IMemento {
public:
    std::uint64_t generateId = 0;
    std::vector<std::unique_ptr<IMemento>> recordElems;
    // Our writer's extension: the scene parts of the tick list that are not
    // elements (hiding and moving parts), in tick-list order.
    std::vector<std::unique_ptr<IMemento>> sceneParts;

    void Transfer(MementoArchive& archive) override
    {
        archive.Value("generateId", generateId);
        archive.Records("recordElems", recordElems);
        if (!archive.IsReading() ? !sceneParts.empty() : archive.Has("sceneParts"))
            archive.Records("sceneParts", sceneParts);
    }
};
