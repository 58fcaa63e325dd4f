#pragma once

#include "engine/Guard.h"
#include "engine/MulticastEvent.h"

#include <string>
#include <utility>

namespace Engine {

// The invoke policy of the engine's events: a handler that throws is logged
// with the event's name and the rest still run (see Guarded).
struct GuardedInvoke {
    std::string name = "event";

    template <typename Call>
    void operator()(const Call& call) const
    {
        Guarded([this] { return name + " handler"; }, call);
    }
};

// The engine's own event, named for its log lines.
template <typename... Args>
class CallbackList : public MulticastEvent<GuardedInvoke, Args...> {
public:
    explicit CallbackList(std::string name = "event")
        : MulticastEvent<GuardedInvoke, Args...>(GuardedInvoke{std::move(name)})
    {
    }
};

} // namespace Engine
