/*
 * A constant guard that leaves the decision to the node's own OnEvaluate.
 */
#pragma once

#include "ai/bt/BTPreconditionLeaf.h"

namespace BT {

// Always true.
class BTPreconditionTRUE : public BTPreconditionLeaf {
public:
    bool IsTrue(BTWorkingData&) override { return true; }
};

} // namespace BT
