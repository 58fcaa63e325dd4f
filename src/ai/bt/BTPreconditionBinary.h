#pragma once

#include "ai/bt/BTPrecondition.h"

#include <memory>

namespace BT {

// A precondition over two operands, first then second.
class BTPreconditionBinary : public BTPrecondition {
public:
    // Throws std::invalid_argument when an operand is missing.
    BTPreconditionBinary(std::shared_ptr<BTPrecondition> lhs, std::shared_ptr<BTPrecondition> rhs);
};

} // namespace BT
