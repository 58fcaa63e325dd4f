#pragma once

#include "battle/elements/ElementMmt.h"

// A power grid's record: on or off, the start delay still to run and the
// time run in the current phase.
class PowerGridMmt : public ElementMmt {
public:
    bool isEnable = false;
    DFloatMedium delay;
    DFloatMedium curCycTime;

    IRecordable* Build() override { return FindRecordable(); }
    void Transfer(MementoArchive& archive) override
    {
        ElementMmt::Transfer(archive);
        archive.Value("isEnable", isEnable);
        archive.Value("delay", delay);
        archive.Value("curCycTime", curCycTime);
    }
};
