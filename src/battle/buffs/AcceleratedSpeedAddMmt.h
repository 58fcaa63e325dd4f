#pragma once

#include "battle/buffs/AcceleratedSpeedAdd.h"
#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffMemento.h"
#include "battle/snapshot/DFloatMedium.h"
#include "battle/snapshot/DVector2Medium.h"

// The record of an added acceleration (Buffs::AcceleratedSpeedAdd) in a battle snapshot.
class AcceleratedSpeedAddMmt : public BuffMemento {
public:
    DFloatMedium remainTime;
    DVector2Medium value;

    void Transfer(MementoArchive& archive) override
    {
        BuffMemento::Transfer(archive);
        archive.Value("remainTime", remainTime);
        archive.Value("value", value);
    }

    // A new buff of the owner's, with no time and no value, not started.
    IRecordable* Build() override
    {
        return OwnerBuffManager().Make<Buffs::AcceleratedSpeedAdd>(DFloat::Zero, DVector2::Zero());
    }
};
