#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace KestrowPhysics::Common {

// Identifies one subscription. A body hands the same token to every fixture
// it subscribes, so the handler can later be removed from all of them.
using HandlerToken = std::uint64_t;

// Process-wide source of subscription tokens (never reused, never 0).
HandlerToken NextHandlerToken();

// A multicast handler list. Handlers run in the order they were added.
// Invoke walks a copy of the list taken when the call starts, so a handler may
// add or remove handlers (itself included), destroy fixtures or disable
// bodies: handlers removed during the walk still run in it, handlers added
// run from the next call. The copy shares the handlers (it holds references,
// up to eight of them without touching the heap), so invoking allocates
// nothing.
template <typename Signature>
class HandlerList;

template <typename Result, typename... Args>
class HandlerList<Result(Args...)> {
public:
    using Handler = std::function<Result(Args...)>;

    HandlerToken Add(Handler handler)
    {
        HandlerToken token = NextHandlerToken();
        Add(token, std::move(handler));
        return token;
    }

    // Subscribes under a token chosen by the caller (body-level subscriptions).
    void Add(HandlerToken token, Handler handler)
    {
        entries_.push_back(Entry{token, std::make_shared<const Handler>(std::move(handler))});
    }

    // Removes the last subscription with this token; false when there is none.
    bool Remove(HandlerToken token)
    {
        for (auto it = entries_.end(); it != entries_.begin();) {
            --it;
            if (it->token == token) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }
    explicit operator bool() const { return !entries_.empty(); }

    // Runs every handler; for a non-void result the last handler's result is
    // returned (the list must not be empty then).
    Result Invoke(Args... args) const
    {
        if constexpr (std::is_void_v<Result>) {
            if (entries_.empty())
                return;
            if (entries_.size() == 1) {
                HandlerRef h = entries_.front().handler;
                (*h)(args...);
                return;
            }
            Snapshot snapshot(entries_);
            for (std::size_t i = 0; i < snapshot.count; ++i)
                (*snapshot.At(i))(args...);
        } else {
            if (entries_.size() == 1) {
                HandlerRef h = entries_.front().handler;
                return (*h)(args...);
            }
            Snapshot snapshot(entries_);
            Result last{};
            for (std::size_t i = 0; i < snapshot.count; ++i)
                last = (*snapshot.At(i))(args...);
            return last;
        }
    }

private:
    using HandlerRef = std::shared_ptr<const Handler>;
    struct Entry {
        HandlerToken token;
        HandlerRef handler;
    };

    // The handlers of the list when an Invoke starts.
    struct Snapshot {
        static constexpr std::size_t kInline = 8;
        std::array<HandlerRef, kInline> inlineRefs;
        std::vector<HandlerRef> moreRefs;
        std::size_t count = 0;

        explicit Snapshot(const std::vector<Entry>& entries) : count(entries.size())
        {
            if (count <= kInline) {
                for (std::size_t i = 0; i < count; ++i)
                    inlineRefs[i] = entries[i].handler;
            } else {
                moreRefs.reserve(count);
                for (const Entry& e : entries)
                    moreRefs.push_back(e.handler);
            }
        }
        const HandlerRef& At(std::size_t i) const { return count <= kInline ? inlineRefs[i] : moreRefs[i]; }
    };

    std::vector<Entry> entries_;
};

} // namespace KestrowPhysics::Common
