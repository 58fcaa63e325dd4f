#pragma once

#include "engine/Guard.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// The engine's own event: handlers identified by the token Add returns.
// Invoke walks a copy taken when it starts, so handlers may add or remove
// handlers (themselves too); a handler that throws is logged and the rest
// still run.
template <typename... Args>
class CallbackList {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    explicit CallbackList(std::string name = "event") : name_(std::move(name)) {}

    Token Add(Handler handler)
    {
        Token token = ++last_;
        entries_.push_back({token, std::move(handler)});
        return token;
    }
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
    void Invoke(Args... args) const
    {
        if (entries_.empty())
            return;
        auto snapshot = entries_;
        for (const auto& entry : snapshot)
            Guarded([this] { return name_ + " handler"; }, [&] { entry.handler(args...); });
    }
    void Clear() { entries_.clear(); }
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    std::string name_;
    std::vector<Entry> entries_;
    Token last_ = 0;
};

} // namespace Engine
