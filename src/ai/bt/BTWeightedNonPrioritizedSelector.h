#pragma once

#include "ai/bt/BTWeightedPrioritizedSelector.h"

namespace BT {

// A weighted selector that keeps running its current child while that
// child's evaluation stays true, and otherwise draws again.
class BTWeightedNonPrioritizedSelector : public BTWeightedPrioritizedSelector {
protected:
    bool OnEvaluate(BTWorkingData& wData) override;
};

} // namespace BT
