#pragma once

#include "ai/bt/BTPreconditionBinary.h"

namespace BT {

// Exactly one operand; both are always asked, the first first.
class BTPreconditionXOR : public BTPreconditionBinary {
public:
    using BTPreconditionBinary::BTPreconditionBinary;
    bool IsTrue(BTWorkingData& wData) override
    {
        const bool first = Operand(0).IsTrue(wData);
        const bool second = Operand(1).IsTrue(wData);
        return first != second;
    }
};

} // namespace BT
