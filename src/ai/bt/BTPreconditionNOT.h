/*
 * Inverts the single operand held as child 0, which is asked anew on every call.
 */
#pragma once

#include "ai/bt/BTPreconditionUnary.h"

namespace BT {

// Not its operand.
class BTPreconditionNOT : public BTPreconditionUnary {
public:
    using BTPreconditionUnary::BTPreconditionUnary;
    bool IsTrue(BTWorkingData& wData) override { return !Operand(0).IsTrue(wData); }
};

} // namespace BT
