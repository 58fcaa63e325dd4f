#pragma once

#include "engine/Debug.h"

#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Runs the body of a hook that a lower layer calls from an engine callback
// or an answer handler: an exception is logged with what ran and ends only
// that call (a body with a result then gives its type's empty value).
template <class F>
auto GuardedHook(const std::string& what, F&& body) -> decltype(body())
{
    try {
        return body();
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error, what);
    } catch (...) {
        Engine::Debug::LogException("unknown exception", what);
    }
    using Result = decltype(body());
    if constexpr (!std::is_void_v<Result>)
        return Result{};
}

// The hooks an install replaced, with what each held before its first
// replacement; RestoreAll puts those back (last replaced first), leaving
// the hooks that other parts registered.
class ReplacedHooks {
public:
    template <class Hook>
    void Replace(Hook& hook, Hook value)
    {
        bool saved = false;
        for (const Entry& entry : entries_)
            saved = saved || entry.hook == &hook;
        if (!saved)
            entries_.push_back({&hook, [&hook, before = hook]() mutable { hook = std::move(before); }});
        hook = std::move(value);
    }

    void RestoreAll()
    {
        for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry)
            entry->restore();
        entries_.clear();
    }

private:
    struct Entry {
        const void* hook;
        std::function<void()> restore;
    };
    std::vector<Entry> entries_;
};
