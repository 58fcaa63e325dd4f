#pragma once

namespace BT {

// Root of the agents' working data: preconditions and actions reach the
// game's own subclass through As.
class TAny {
public:
    virtual ~TAny() = default;

    // This object viewed as a T, or nullptr when it is not one.
    template <typename T>
    T* As()
    {
        return dynamic_cast<T*>(this);
    }
    template <typename T>
    const T* As() const
    {
        return dynamic_cast<const T*>(this);
    }
};

} // namespace BT
