#pragma once

#include "ai/bt/BTNode.h"

#include <cstdint>

namespace BT {

// Runs its children one after another. Only the current child (the first
// one when none runs) is evaluated. An error ends the sequence unless it is
// set to continue past errors.
class BTSequence : public BTNode {
public:
    class BTSequenceContext : public BTNodeContext {
    public:
        std::int32_t currentSelectedIndex = -1;

        void AddToTrace(StateTrace& trace) const override;
    };

    BTSequence() : BTNode(defaultChildCount) {}

    BTSequence& SetContinueIfErrorOccors(bool v);

protected:
    bool OnEvaluate(BTWorkingData& wData) override;
    // Updates the current child; relies on a true evaluation in the same tick.
    std::int32_t OnUpdate(BTWorkingData& wData) override;
    void OnTransition(BTWorkingData& wData) override;

    bool _continueIfErrorOccors = false;
};

} // namespace BT
