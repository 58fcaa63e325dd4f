#pragma once

#include "ai/bt/BTNodeBase.h"

namespace BT {

class BTWorkingData;

// A guard of a node. Preconditions have no key and keep no state; their
// operands are their children, the first operand child 0.
class BTPrecondition : public BTNodeBase {
public:
    using BTNodeBase::BTNodeBase;
    virtual bool IsTrue(BTWorkingData& wData) = 0;

protected:
    // The operand at index; a precondition is always made with its operands.
    BTPrecondition& Operand(std::int32_t index) const;
};

} // namespace BT
