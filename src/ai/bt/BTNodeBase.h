#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace BT {

// Base of the tree's nodes and of their preconditions: an ordered list of
// children and an optional limit on how many it takes.
class BTNodeBase {
public:
    static constexpr std::int32_t defaultChildCount = -1;

    // A negative maximum takes any number of children; a non-negative one
    // also reserves room for them.
    explicit BTNodeBase(std::int32_t maxChildCount = defaultChildCount);
    virtual ~BTNodeBase() = default;
    BTNodeBase(const BTNodeBase&) = delete;
    BTNodeBase& operator=(const BTNodeBase&) = delete;

    // Appends node; nothing happens once a non-negative maximum is reached.
    BTNodeBase& AddChild(std::shared_ptr<BTNodeBase> node);

    std::int32_t GetChildCount() const { return static_cast<std::int32_t>(_children.size()); }
    bool IsIndexValid(std::int32_t index) const { return index >= 0 && index < GetChildCount(); }
    // The child at index viewed as a T; nullptr for an invalid index or a
    // child of another kind.
    template <typename T>
    T* GetChild(std::int32_t index) const
    {
        if (!IsIndexValid(index)) {
            return nullptr;
        }
        return dynamic_cast<T*>(_children[static_cast<std::size_t>(index)].get());
    }
    // Position of node among the children, -1 when it is not one.
    std::int32_t GetChildIndex(const BTNodeBase* node) const;

protected:
    std::vector<std::shared_ptr<BTNodeBase>> _children;
    std::int32_t _maxChildCount;
};

} // namespace BT
