#pragma once

#include "ai/bt/BTNode.h"
#include "math/DFloat.h"

#include <cstdint>

namespace BT {

// A leaf that waits a time on the battle clock. The time past the wait
// carries into the next one.
class BTActionWaitTime : public BTNode {
public:
    class BTActionWaitTimeContext : public BTNodeContext {
    public:
        DFloat currentTime;

        void AddToTrace(StateTrace& trace) const override;
    };

    BTActionWaitTime() : BTNode(0) {}

    BTActionWaitTime& SetWaitTime(DFloat time);

protected:
    std::int32_t OnUpdate(BTWorkingData& wData) override;
    void OnTransition(BTWorkingData& wData) override;

    DFloat _waitTime;
};

} // namespace BT
