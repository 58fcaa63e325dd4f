#pragma once

#include <typeinfo>

namespace KestrowPhysics::Common {

// The game object a body or fixture carries for the game code: a non-owning
// pointer together with its static type, so a handler can ask "is this a
// player?" without knowing every kind of object in advance. Two user objects
// are equal when they refer to the same object as the same type.
class UserObject {
public:
    UserObject() = default;

    template <typename T>
    static UserObject Of(T* object)
    {
        UserObject u;
        if (object != nullptr) {
            u.type_ = &typeid(T);
            u.pointer_ = const_cast<void*>(static_cast<const void*>(object));
        }
        return u;
    }

    // The object when it was stored as a T, otherwise none.
    template <typename T>
    T* As() const
    {
        if (type_ != nullptr && *type_ == typeid(T))
            return static_cast<T*>(pointer_);
        return nullptr;
    }

    bool HasValue() const { return pointer_ != nullptr; }
    const void* Address() const { return pointer_; }

    friend bool operator==(const UserObject& a, const UserObject& b)
    {
        if (a.pointer_ != b.pointer_)
            return false;
        if (a.pointer_ == nullptr)
            return true;
        return *a.type_ == *b.type_;
    }

private:
    const std::type_info* type_ = nullptr;
    void* pointer_ = nullptr;
};

} // namespace KestrowPhysics::Common
