#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

// A callback of the alarm clock that can be named again to remove it. One
// made from a plain function is that function: every callback made from it
// equals every other. One made from any other callable is new: it equals
// only its own copies, so the caller keeps a copy to remove it later.
class AlarmCallback {
public:
    AlarmCallback() = default;
    AlarmCallback(void (*function)()) : call_(function), function_(function) {}
    // A callable that is no plain function (a lambda with captures, a bound
    // member); a lambda without captures is taken as its plain function.
    template <typename Callable>
    requires(!std::is_convertible_v<Callable, void (*)()> &&
             std::is_invocable_v<Callable&>) explicit AlarmCallback(Callable call)
        : call_(std::move(call)), id_(NextId())
    {
    }

    void operator()() const { call_(); }
    // Whether there is something to call.
    explicit operator bool() const { return static_cast<bool>(call_); }
    bool operator==(const AlarmCallback& other) const { return function_ == other.function_ && id_ == other.id_; }

private:
    static std::uint64_t NextId()
    {
        static std::uint64_t last = 0;
        return ++last;
    }

    std::function<void()> call_;
    void (*function_)() = nullptr;
    std::uint64_t id_ = 0;
};
