#pragma once

#include "ai/bt/BTPreconditionBinary.h"

namespace BT {

// Either operand; the second is not asked when the first is true.
class BTPreconditionOR : public BTPreconditionBinary {
public:
    using BTPreconditionBinary::BTPreconditionBinary;
    bool IsTrue(BTWorkingData& wData) override { return Operand(0).IsTrue(wData) || Operand(1).IsTrue(wData); }
};

} // namespace BT
