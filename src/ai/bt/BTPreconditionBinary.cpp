/*
 * Refuses a null operand before storing either, then adds them in order, making lhs Operand(0) and
 * rhs Operand(1).
 */
#include "ai/bt/BTPreconditionBinary.h"

#include <stdexcept>

namespace BT {

BTPreconditionBinary::BTPreconditionBinary(std::shared_ptr<BTPrecondition> lhs, std::shared_ptr<BTPrecondition> rhs)
    : BTPrecondition(2)
{
    if (!lhs || !rhs) {
        throw std::invalid_argument("BTPreconditionBinary needs two operands");
    }
    AddChild(std::move(lhs));
    AddChild(std::move(rhs));
}

} // namespace BT
