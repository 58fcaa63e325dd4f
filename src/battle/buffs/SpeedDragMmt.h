#pragma once

#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffMemento.h"
#include "battle/buffs/SpeedDrag.h"
#include "battle/snapshot/DFloatMedium.h"

// The record of a drag (Buffs::SpeedDrag) in a battle snapshot.
class SpeedDragMmt : public BuffMemento {
public:
    DFloatMedium remainTime;
    DFloatMedium value;

    void Transfer(MementoArchive& archive) override
    {
        BuffMemento::Transfer(archive);
        archive.Value("remainTime", remainTime);
        archive.Value("value", value);
    }

    // A new buff of the owner's, with no time and no value, not started.
    IRecordable* Build() override { return OwnerBuffManager().Make<Buffs::SpeedDrag>(DFloat::Zero, DFloat::Zero); }
};
