#pragma once

#include "ai/bt/BTNode.h"

#include <memory>

// The bots' tree, one for every bot of every battle of the process: a
// prioritized selector over the six guarded moves and, last, the unguarded
// idle move, so its evaluation is always true.
class AIBehaviorTree {
public:
    // Builds the tree on the first call.
    static BT::BTNode& Creat();

private:
    static inline std::shared_ptr<BT::BTNode> root;
};
