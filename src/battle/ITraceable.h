#pragma once

class StateTrace;

// Something that holds simulation state and adds it to the per-step state
// trace. Tick objects implement it so that BattleStateTrace finds them in
// the tick list.
class ITraceable {
public:
    virtual ~ITraceable() = default;
    virtual void AddToTrace(StateTrace& trace) const = 0;
};
