#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

// One listener of the event bus: a free function or an object with one of its
// member functions. Two listeners are equal when they name the same function
// (and the same object), which is what removal compares.
template <typename... Args>
class MessengerListener {
public:
    using Function = void (*)(Args...);

    MessengerListener(Function function) // NOLINT: implicit, like a delegate
        : call_(function), object_(nullptr)
    {
        SetKey(function);
    }

    // The method may belong to a base class of the object's class.
    template <typename T, typename C>
    requires std::is_base_of_v<C, T> MessengerListener(T* object, void (C::*method)(Args...))
        : MessengerListener(static_cast<C*>(object), method, 0)
    {
    }

    void operator()(Args... args) const { call_(args...); }

    bool operator==(const MessengerListener& other) const
    {
        return object_ == other.object_ && *keyType_ == *other.keyType_ && sameKey_(key_.get(), other.key_.get());
    }

private:
    template <typename C>
    MessengerListener(C* object, void (C::*method)(Args...), int)
        : call_([object, method](Args... args) { (object->*method)(args...); }), object_(object)
    {
        SetKey(method);
    }

    template <typename K>
    void SetKey(K key)
    {
        key_ = std::make_shared<const K>(key);
        keyType_ = &typeid(K);
        sameKey_ = [](const void* a, const void* b) { return *static_cast<const K*>(a) == *static_cast<const K*>(b); };
    }

    std::function<void(Args...)> call_;
    const void* object_;
    std::shared_ptr<const void> key_; // the function or member pointer
    const std::type_info* keyType_ = nullptr;
    bool (*sameKey_)(const void*, const void*) = nullptr;
};
