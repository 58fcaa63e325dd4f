#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// A multicast callback list, the one template behind the engine's events
// (CallbackList) and the game's (Event in src/core).
//
// Handlers are identified by the token Add returns, and optionally by an
// owner, so an object can drop all of its handlers at once. Invoke walks a
// copy of the list taken when it starts, so a handler may add or remove
// handlers, itself included, while it runs: removed handlers still run in
// that walk, added ones run from the next.
//
// InvokePolicy decides what a throwing handler does to the walk. Invoke hands
// it each handler call as a callable without arguments:
//   struct Policy { template <typename Call> void operator()(const Call& call) const; };
// It may catch and go on with the next handler, or let the exception leave
// Invoke, which ends the walk.
template <typename InvokePolicy, typename... Args>
class MulticastEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    MulticastEvent() = default;
    explicit MulticastEvent(InvokePolicy policy) : policy_(std::move(policy)) {}

    Token Add(Handler handler, const void* owner = nullptr)
    {
        Token token = ++lastToken_;
        entries_.push_back(Entry{token, owner, std::move(handler)});
        return token;
    }

    // Removes the handler with this token; false when it is not subscribed.
    bool Remove(Token token)
    {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->token == token) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    // Removes every handler added with this owner; returns how many.
    std::size_t RemoveOwner(const void* owner)
    {
        std::size_t before = entries_.size();
        std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
        return before - entries_.size();
    }

    void Invoke(Args... args) const
    {
        if (entries_.empty())
            return;
        std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot)
            policy_([&] { e.handler(args...); });
    }

    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        Token token;
        const void* owner;
        Handler handler;
    };
    InvokePolicy policy_{};
    std::vector<Entry> entries_;
    Token lastToken_ = 0;
};

} // namespace Engine
