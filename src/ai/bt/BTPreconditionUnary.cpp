/*
 * Refuses a null operand, then stores it as child 0, where Operand(0) finds it.
 */
#include "ai/bt/BTPreconditionUnary.h"

#include <stdexcept>

namespace BT {

BTPreconditionUnary::BTPreconditionUnary(std::shared_ptr<BTPrecondition> lhs) : BTPrecondition(1)
{
    if (!lhs) {
        throw std::invalid_argument("BTPreconditionUnary needs an operand");
    }
    AddChild(std::move(lhs));
}

} // namespace BT
