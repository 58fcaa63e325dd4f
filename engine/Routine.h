#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

class AsyncOperation;
class Behaviour;

// Wait objects. They hold only their duration, so one object may be kept
// and awaited by any number of routines (the wait caches rely on that).
struct WaitForNextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds; // scaled game time
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds; // real time, unaffected by the time scale
};

// What a suspended routine waits for.
enum class WaitKind : std::uint8_t {
    NextFrame,
    EndOfFrame,
    FixedStep,
    ScaledSeconds,
    RealSeconds,
    Routine,   // another routine to finish
    Operation, // an asynchronous operation to be done
};

// Names a started routine: used to stop it or to wait for it. Empty when the
// start was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t Id() const { return id_; }
    bool IsRunning() const;
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    std::uint64_t id_ = 0;
};

// The return type of a resumable routine: a C++20 coroutine that co_awaits the
// waits above, nullptr (the next frame), an AsyncOperation, another Routine
// (runs it as a child and waits for it) or a RoutineHandle. A Routine is
// started by Behaviour::StartRoutine; its first segment runs inside that call.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitRequest {
        WaitKind kind = WaitKind::NextFrame;
        double seconds = 0.0;
        std::uint64_t routine = 0;
        std::shared_ptr<AsyncOperation> operation;
    };

    // Awaiter for a child routine: starts it with the parent's owner.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    struct HandleAwaiter {
        RoutineHandle target;
        bool await_ready() const noexcept { return !target.IsRunning(); }
        void await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    struct WaitAwaiter {
        WaitRequest request;
        bool await_ready() const noexcept;
        void await_suspend(Handle h) noexcept { h.promise().wait = std::move(request); }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        WaitRequest wait;
        std::exception_ptr error;
        std::uint64_t id = 0; // the scheduler's record, once started

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        static WaitAwaiter Wait(WaitKind kind, double seconds = 0.0)
        {
            WaitAwaiter w;
            w.request.kind = kind;
            w.request.seconds = seconds;
            return w;
        }
        WaitAwaiter await_transform(std::nullptr_t) { return Wait(WaitKind::NextFrame); }
        WaitAwaiter await_transform(const WaitForNextFrame&) { return Wait(WaitKind::NextFrame); }
        WaitAwaiter await_transform(const WaitForEndOfFrame&) { return Wait(WaitKind::EndOfFrame); }
        WaitAwaiter await_transform(const WaitForFixedUpdate&) { return Wait(WaitKind::FixedStep); }
        WaitAwaiter await_transform(const WaitForSeconds& w) { return Wait(WaitKind::ScaledSeconds, w.seconds); }
        WaitAwaiter await_transform(const WaitForSecondsRealtime& w) { return Wait(WaitKind::RealSeconds, w.seconds); }
        template <typename Operation>
        requires std::is_convertible_v<Operation*, AsyncOperation*>
            WaitAwaiter await_transform(std::shared_ptr<Operation> op)
        {
            WaitAwaiter w = Wait(WaitKind::Operation);
            w.request.operation = std::move(op);
            return w;
        }
        ChildAwaiter await_transform(Routine&& child) { return {child.Release()}; }
        HandleAwaiter await_transform(RoutineHandle h) { return {h}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    // Gives the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset()
    {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

} // namespace Engine
