#pragma once

#include "ai/bt/BTNode.h"

#include <cstdint>

namespace BT {

// Runs its one child a number of times, or for ever; once the count is spent
// it evaluates false until a transition starts the count again.
class BTActionLoop : public BTNode {
public:
    // The loop count that never ends. (INFINITY is a macro of <cmath>.)
    static constexpr std::int32_t INFINITY_COUNT = -1;

    class BTActionLoopContext : public BTNodeContext {
    public:
        std::int32_t currentCount = 0;

        void AddToTrace(StateTrace& trace) const override;
    };

    BTActionLoop() : BTNode(1) {}

    BTActionLoop& SetLoopCount(std::int32_t count);

protected:
    bool OnEvaluate(BTWorkingData& wData) override;
    std::int32_t OnUpdate(BTWorkingData& wData) override;
    void OnTransition(BTWorkingData& wData) override;

    std::int32_t _loopCount = INFINITY_COUNT;
};

} // namespace BT
