/*
 * Keeps the ordered child list that nodes and preconditions share, and enforces its limit.
 */
#include "ai/bt/BTNodeBase.h"

namespace BT {

BTNodeBase::BTNodeBase(std::int32_t maxChildCount) : _maxChildCount(maxChildCount)
{
    // A negative maximum cast to size_t would ask for an enormous reservation.
    if (_maxChildCount >= 0) {
        _children.reserve(static_cast<std::size_t>(_maxChildCount));
    }
}

BTNodeBase& BTNodeBase::AddChild(std::shared_ptr<BTNodeBase> node)
{
    // With a maximum of 0, as leaves have, every child is dropped silently.
    if (_maxChildCount >= 0 && GetChildCount() >= _maxChildCount) {
        return *this;
    }
    _children.push_back(std::move(node));
    return *this;
}

std::int32_t BTNodeBase::GetChildIndex(const BTNodeBase* node) const
{
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == node) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

} // namespace BT
