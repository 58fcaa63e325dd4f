#pragma once

#include "engine/MulticastEvent.h"

// The invoke policy of the game's events: nothing is caught, so an exception
// of a handler ends the walk and leaves Invoke. The simulation relies on it:
// an ArithmeticError raised inside a step must reach the step guard.
struct RethrowingInvoke {
    template <typename Call>
    void operator()(const Call& call) const
    {
        call();
    }
};

// The game's multicast event (Add, Remove, RemoveOwner, Invoke; see
// Engine::MulticastEvent for the walk rules).
template <typename... Args>
using Event = Engine::MulticastEvent<RethrowingInvoke, Args...>;
