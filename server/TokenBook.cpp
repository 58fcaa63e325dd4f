/*
 * Keeps issued tokens in a map for lookup, a queue for expiry and a count per connection. Issue,
 * Redeem and both Outstanding calls first drop what has expired, so no timer is needed, and Forget
 * is the one place that takes a token out of the map and lowers its connection's count.
 */
#include "TokenBook.h"

#include "Scheduler.h"
#include "SecureRandom.h"

namespace QuorvelServer {

namespace {

constexpr std::size_t kTokenBytes = 16;

} // namespace

TokenBook::TokenBook(std::int64_t lifetimeMs, std::size_t maxPerConnection, Clock clock)
    : lifetimeMs_(lifetimeMs), maxPerConnection_(maxPerConnection), clock_(clock ? std::move(clock) : Clock(NowMs))
{
}

std::optional<std::string> TokenBook::Issue(std::uint64_t connection, const std::string& account, std::uint32_t roleId)
{
    std::int64_t now = clock_();
    Expire(now);
    auto held = perConnection_.find(connection);
    // A connection without an entry holds nothing, so it is refused only when the limit itself is
    // zero. With a limit of 4, a count of 3 passes and 4 does not.
    if (held != perConnection_.end() ? held->second >= maxPerConnection_ : maxPerConnection_ == 0)
        return std::nullopt;
    std::string token = SecureRandom::Bytes(kTokenBytes);
    // Sixteen random bytes do not repeat; should they, the old token goes.
    auto old = tokens_.find(token);
    if (old != tokens_.end())
        Forget(old);
    ++perConnection_[connection];
    tokens_[token] = Issued{account, roleId, now + lifetimeMs_, connection};
    byExpiry_.push_back(Due{now + lifetimeMs_, token});
    return token;
}

std::optional<TokenBook::Issued> TokenBook::Redeem(const std::string& token)
{
    Expire(clock_());
    auto found = tokens_.find(token);
    if (found == tokens_.end())
        return std::nullopt;
    // Copied first, because Forget erases the entry.
    Issued issued = found->second;
    Forget(found);
    return issued;
}

std::size_t TokenBook::Outstanding()
{
    Expire(clock_());
    return tokens_.size();
}

std::size_t TokenBook::Outstanding(std::uint64_t connection)
{
    Expire(clock_());
    auto found = perConnection_.find(connection);
    return found == perConnection_.end() ? 0 : found->second;
}

void TokenBook::Expire(std::int64_t nowMs)
{
    // A token issued at 1000 with a lifetime of 60000 is already gone at 61000.
    while (!byExpiry_.empty() && byExpiry_.front().expiresMs <= nowMs) {
        auto found = tokens_.find(byExpiry_.front().token);
        // A token used before its time is gone from the map already.
        if (found != tokens_.end() && found->second.expiresMs == byExpiry_.front().expiresMs)
            Forget(found);
        byExpiry_.pop_front();
    }
}

void TokenBook::Forget(std::unordered_map<std::string, Issued>::iterator found)
{
    auto held = perConnection_.find(found->second.connection);
    // Dropping the entry at zero keeps the map from growing with connections that no longer hold
    // tokens.
    if (held != perConnection_.end() && --held->second == 0)
        perConnection_.erase(held);
    tokens_.erase(found);
}

} // namespace QuorvelServer
