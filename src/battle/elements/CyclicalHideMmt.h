#pragma once

#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"
#include "math/DFloat.h"

// Our writer's record of a hiding scene part (it has no record of its own
// in the snapshot form): its phase in the cycle and in the fade.
class CyclicalHideMmt : public IMemento {
public:
    bool isEnable = true;
    bool isChanging = false;
    DFloat delay;
    DFloat curCycTime;
    DFloat curChangeInterval;

    void Transfer(MementoArchive& archive) override
    {
        archive.Value("isEnable", isEnable);
        archive.Value("isChanging", isChanging);
        archive.Value("delay", delay);
        archive.Value("curCycTime", curCycTime);
        archive.Value("curChangeInterval", curChangeInterval);
    }
};
