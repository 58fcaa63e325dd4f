#pragma once

#include "ai/bt/BTPrecondition.h"

#include <memory>

namespace BT {

// A precondition over one operand.
class BTPreconditionUnary : public BTPrecondition {
public:
    // Throws std::invalid_argument without an operand.
    explicit BTPreconditionUnary(std::shared_ptr<BTPrecondition> lhs);
};

} // namespace BT
