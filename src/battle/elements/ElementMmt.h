#pragma once

#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"

#include <cstdint>

class IRecordable;

// Base of every element record: the element's id comes first.
class ElementMmt : public IMemento {
public:
    std::uint64_t id = 0;

    void Transfer(MementoArchive& archive) override { archive.Value("id", id); }

protected:
    // The registry's element of this record's id when it takes part in
    // snapshots; none otherwise.
    IRecordable* FindRecordable() const;
};
