#pragma once

#include "ai/bt/BTNodeContext.h"
#include "ai/bt/TAny.h"

#include <cstdint>
#include <map>
#include <memory>

class StateTrace;

namespace BT {

class BTNode;

// One agent's working data: the contexts of the nodes it has run, by node
// key. Contexts appear on first use and are never removed.
class BTWorkingData : public TAny {
public:
    using ContextMap = std::map<std::int32_t, std::unique_ptr<BTNodeContext>>;

    const ContextMap& context() const { return _context; }
    // A restored agent's context under a node key, replacing any there.
    template <typename T>
    T& ReplaceContext(std::int32_t key)
    {
        auto made = std::make_unique<T>();
        T& ctx = *made;
        _context[key] = std::move(made);
        return ctx;
    }
    void ClearContexts() { _context.clear(); }

    // Every context in key order (the order the nodes were made), each in a
    // scope "context[i]" numbered by that order, so that the trace does not
    // depend on how many nodes the process made before the tree.
    virtual void AddToTrace(StateTrace& trace) const;

private:
    friend class BTNode;
    ContextMap _context;
};

} // namespace BT
