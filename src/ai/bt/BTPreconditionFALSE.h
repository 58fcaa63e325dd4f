/*
 * A constant guard: a node carrying it evaluates false without its OnEvaluate being asked.
 */
#pragma once

#include "ai/bt/BTPreconditionLeaf.h"

namespace BT {

// Always false.
class BTPreconditionFALSE : public BTPreconditionLeaf {
public:
    bool IsTrue(BTWorkingData&) override { return false; }
};

} // namespace BT
