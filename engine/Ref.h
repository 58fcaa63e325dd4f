#pragma once

#include "engine/Object.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Engine {

// A handle to a game object or component that may be destroyed while held.
// It reads as none (Get() == nullptr, false in a test) once its target has
// been destroyed; until the end of the frame in which Destroy was asked for,
// the target still reads as present. Dereferencing a none handle throws
// std::logic_error, which the engine's callback guard catches and logs.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), id_(target ? target->InstanceId() : ObjectId{}) {}

    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return (ptr_ != nullptr && Object::IsAlive(id_)) ? ptr_ : nullptr; }

    T* operator->() const
    {
        T* p = Get();
        if (p == nullptr)
            throw std::logic_error("the object behind this reference has been destroyed or was never set");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Two handles are equal when they name the same live object or are both none.
    template <typename U>
    bool operator==(const Ref<U>& other) const
    {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    // A handle of another type to the same target, none when it is not one.
    template <typename U>
    Ref<U> As() const
    {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    ObjectId Id() const { return id_; }

private:
    T* ptr_ = nullptr;
    ObjectId id_;
};

} // namespace Engine
