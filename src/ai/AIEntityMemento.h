#pragma once

#include "battle/snapshot/DVector2Medium.h"
#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"
#include "math/DFloat.h"

#include <cstdint>
#include <optional>
#include <vector>

// A bot's brain in a battle snapshot, held by the bot's player record.
class AIEntityMemento : public IMemento {
public:
    DFloat actionMinTime; // each DFloat written as a DFloatMedium
    DFloat actionMaxTime;
    DVector2Medium from;
    DVector2Medium to;
    DFloat nextDecisionTime;
    DFloat reviveTime;
    // Our writer's extension: the contexts of the shared tree's nodes that
    // the brain has run, in key order, each as its key counted from the
    // tree's root, a kind (1 selector, 2 action leaf) and the kind's fields.
    std::optional<std::vector<std::int32_t>> treeState;

    void Transfer(MementoArchive& archive) override
    {
        archive.Value("actionMinTime", actionMinTime);
        archive.Value("actionMaxTime", actionMaxTime);
        archive.Value("from", from);
        archive.Value("to", to);
        archive.Value("nextDecisionTime", nextDecisionTime);
        archive.Value("reviveTime", reviveTime);
        archive.Extension("treeState", treeState);
    }
};
