/*
 * Hands each node the key its contexts are stored under, and puts the guard in front of a node's
 * own evaluation.
 */
#include "ai/bt/BTNode.h"

#include <limits>
#include <stdexcept>

namespace BT {

std::int32_t BTNode::sUNIQUEKEY = 0;

BTNode::BTNode(std::int32_t maxChildCount) : BTNodeBase(maxChildCount)
{
    // Tested before incrementing because signed overflow is undefined; at the limit the counter
    // goes on from 0.
    if (sUNIQUEKEY == std::numeric_limits<std::int32_t>::max()) {
        sUNIQUEKEY = 0;
    } else {
        ++sUNIQUEKEY;
    }
    _uniqueKey = sUNIQUEKEY;
}

bool BTNode::Evaluate(BTWorkingData& wData)
{
    if (_precondition && !_precondition->IsTrue(wData)) {
        return false;
    }
    return OnEvaluate(wData);
}

BTNode& BTNode::SetPrecondition(std::shared_ptr<BTPrecondition> precondition)
{
    _precondition = std::move(precondition);
    return *this;
}

BTNode& BTNode::ChildNode(std::int32_t index) const
{
    // GetChild gives nullptr for a bad index as well, so that throws here too.
    BTNode* node = GetChild<BTNode>(index);
    if (node == nullptr) {
        throw std::logic_error("BTNode child is not a node");
    }
    return *node;
}

} // namespace BT
