#pragma once

class StateTrace;

namespace BT {

// Base of the per-node state that one agent keeps in its working data.
// Agents run inside the battle step, so every context adds its fields to
// the battle's state trace.
class BTNodeContext {
public:
    virtual ~BTNodeContext() = default;
    virtual void AddToTrace(StateTrace& trace) const = 0;
};

} // namespace BT
