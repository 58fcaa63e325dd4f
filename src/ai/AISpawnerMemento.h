#pragma once

#include <optional>

#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"
#include "math/DFloat.h"

#include <cstdint>
#include <memory>

// The bot spawner in a battle snapshot.
class AISpawnerMemento : public IMemento {
public:
    std::unique_ptr<IMemento> nameContainerMemento;
    std::uint32_t generateId = 0;
    DFloat nextSpawnTime; // written as a DFloatMedium
    std::int32_t aiGroupId = 0;
    std::int32_t aiMinStar = 0;
    std::int32_t aiMaxStar = 0;

    // Our writer's extension: whether timed bots are coming (not in team
    // rooms, nor before a solo room's first human).
    std::optional<bool> running;

    void Transfer(MementoArchive& archive) override
    {
        archive.Record("nameContainerMemento", nameContainerMemento);
        archive.Value("generateId", generateId);
        archive.Value("nextSpawnTime", nextSpawnTime);
        archive.Value("aiGroupId", aiGroupId);
        archive.Value("aiMinStar", aiMinStar);
        archive.Value("aiMaxStar", aiMaxStar);
        archive.Extension("running", running);
    }
};
