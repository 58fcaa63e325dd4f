#pragma once

#include "battle/snapshot/DVector2Medium.h"
#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"
#include "math/DFloat.h"

// A bot's brain in a battle snapshot, held by the bot's player record.
class AIEntityMemento : public IMemento {
public:
    DFloat actionMinTime; // each DFloat written as a DFloatMedium
    DFloat actionMaxTime;
    DVector2Medium from;
    DVector2Medium to;
    DFloat nextDecisionTime;
    DFloat reviveTime;

    void Transfer(MementoArchive& archive) override
    {
        archive.Value("actionMinTime", actionMinTime);
        archive.Value("actionMaxTime", actionMaxTime);
        archive.Value("from", from);
        archive.Value("to", to);
        archive.Value("nextDecisionTime", nextDecisionTime);
        archive.Value("reviveTime", reviveTime);
    }
};
