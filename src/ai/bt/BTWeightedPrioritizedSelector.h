#pragma once

#include "ai/bt/BTPrioritizedSelector.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace BT {

// A selector that draws among the children whose evaluation is true, by
// weight, from the engine's general random generator (never the battle's).
// Every child must be added with AddWeightedChild; a child whose weight is
// not above 0 is never evaluated.
class BTWeightedPrioritizedSelector : public BTPrioritizedSelector {
public:
    // Adds node and appends its weight (the weight even when the node is refused).
    BTWeightedPrioritizedSelector& AddWeightedChild(std::shared_ptr<BTNodeBase> node, std::int32_t weight);

protected:
    bool OnEvaluate(BTWorkingData& wData) override;

    // One per child, in child order.
    std::vector<std::int32_t> _weights;
};

} // namespace BT
