#pragma once

#include "battle/buffs/AccSpeedScalePlayer.h"
#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffMemento.h"
#include "battle/snapshot/DFloatMedium.h"

// The record of a fading acceleration factor after a strike (Buffs::AccSpeedScalePlayer) in a battle snapshot.
class AccSpeedScalePlayerMmt : public BuffMemento {
public:
    DFloatMedium remainTime;
    DFloatMedium time;
    DFloatMedium value;

    void Transfer(MementoArchive& archive) override
    {
        BuffMemento::Transfer(archive);
        archive.Value("remainTime", remainTime);
        archive.Value("time", time);
        archive.Value("value", value);
    }

    // A new buff of the owner's, with no time and no value, not started.
    IRecordable* Build() override
    {
        return OwnerBuffManager().Make<Buffs::AccSpeedScalePlayer>(DFloat::Zero, DFloat::Zero);
    }
};
