#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// A multicast callback list. Handlers are identified by the token Add returns
// (and optionally by an owner, so an object can drop all of its handlers at
// once). Invoke walks a copy of the list taken when it starts, so a handler
// may add or remove handlers, including itself, while it runs: removed
// handlers still run in that walk, added ones run from the next.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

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
            e.handler(args...);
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
    std::vector<Entry> entries_;
    Token lastToken_ = 0;
};
