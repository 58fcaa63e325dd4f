#pragma once

#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"

#include <cstdint>

class BuffManager;

// Base of the buff records: the id of the player that owns the buff.
class BuffMemento : public IMemento {
public:
    std::uint64_t owerId = 0;

    void Transfer(MementoArchive& archive) override { archive.Value("owerId", owerId); }

protected:
    // The buff manager of the roster's player with id owerId; SnapshotError
    // when the roster is missing or holds no such player.
    BuffManager& OwnerBuffManager() const;
};
