#pragma once

#include "ai/bt/BTPrioritizedSelector.h"

namespace BT {

// A selector that keeps running its current child while that child's
// evaluation stays true, and otherwise chooses like the prioritized one.
class BTNonPrioritizedSelector : public BTPrioritizedSelector {
protected:
    bool OnEvaluate(BTWorkingData& wData) override;
};

} // namespace BT
