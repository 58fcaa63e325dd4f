#pragma once

#include "ai/bt/BTNode.h"

#include <cstdint>

namespace BT {

// Runs the first child whose evaluation is true. When the choice moves to
// another child, the one that was running is transitioned (its exit hooks
// run) before the new one updates, in the same update.
class BTPrioritizedSelector : public BTNode {
public:
    class BTPrioritizedSelectorContext : public BTNodeContext {
    public:
        // The child chosen by the last evaluation.
        std::int32_t currentSelectedIndex = -1;
        // The child currently running.
        std::int32_t lastSelectedIndex = -1;

        void AddToTrace(StateTrace& trace) const override;
    };

    BTPrioritizedSelector() : BTNode(defaultChildCount) {}

protected:
    bool OnEvaluate(BTWorkingData& wData) override;
    std::int32_t OnUpdate(BTWorkingData& wData) override;
    void OnTransition(BTWorkingData& wData) override;
};

} // namespace BT
