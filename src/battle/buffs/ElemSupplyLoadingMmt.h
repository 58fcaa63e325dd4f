#pragma once

#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffMemento.h"
#include "battle/buffs/ElemSupplyLoading.h"
#include "battle/snapshot/DFloatMedium.h"

#include <cstdint>

// The record of a supply point's loading (Buffs::ElemSupplyLoading) in a battle snapshot.
class ElemSupplyLoadingMmt : public BuffMemento {
public:
    DFloatMedium remainTime;
    std::uint64_t supplyPoint = 0;
    DFloatMedium alltime;

    void Transfer(MementoArchive& archive) override
    {
        BuffMemento::Transfer(archive);
        archive.Value("remainTime", remainTime);
        archive.Value("supplyPoint", supplyPoint);
        archive.Value("alltime", alltime);
    }

    // A new buff of the owner's, with no time and no value, not started.
    IRecordable* Build() override
    {
        return OwnerBuffManager().Make<Buffs::ElemSupplyLoading>(DFloat::Zero, supplyPoint);
    }
};
