#pragma once

#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffMemento.h"
#include "battle/buffs/FlySpeedScale.h"
#include "battle/snapshot/DFloatMedium.h"

// The record of a fading fly factor (Buffs::FlySpeedScale) in a battle snapshot.
class FlySpeedScaleMmt : public BuffMemento {
public:
    DFloatMedium remainTime;
    DFloatMedium flyTime;
    DFloatMedium value;

    void Transfer(MementoArchive& archive) override
    {
        BuffMemento::Transfer(archive);
        archive.Value("remainTime", remainTime);
        archive.Value("flyTime", flyTime);
        archive.Value("value", value);
    }

    // A new buff of the owner's, with no time and no value, not started.
    IRecordable* Build() override { return OwnerBuffManager().Make<Buffs::FlySpeedScale>(DFloat::Zero, DFloat::Zero); }
};
