#pragma once

#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffMemento.h"
#include "battle/buffs/Damageless.h"
#include "battle/snapshot/DFloatMedium.h"

// The record of a harmlessness (Buffs::Damageless) in a battle snapshot.
class DamagelessMmt : public BuffMemento {
public:
    DFloatMedium remainTime;

    void Transfer(MementoArchive& archive) override
    {
        BuffMemento::Transfer(archive);
        archive.Value("remainTime", remainTime);
    }

    // A new buff of the owner's, with no time and no value, not started.
    IRecordable* Build() override { return OwnerBuffManager().Make<Buffs::Damageless>(DFloat::Zero); }
};
