#pragma once

#include "ai/bt/BTPreconditionBinary.h"

namespace BT {

// Both operands; the second is not asked when the first is false.
class BTPreconditionAND : public BTPreconditionBinary {
public:
    using BTPreconditionBinary::BTPreconditionBinary;
    bool IsTrue(BTWorkingData& wData) override { return Operand(0).IsTrue(wData) && Operand(1).IsTrue(wData); }
};

} // namespace BT
