#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

namespace QuorvelServer {

// The logon tokens that the gate login checks: random, single use and
// short-lived. Every token lives the same time, so tokens expire in the
// order they were issued: a queue in that order and a map by token keep
// issuing, redeeming and expiring at constant cost however many tokens are
// out. A connection holds at most a set number of tokens that are neither
// used nor expired.
class TokenBook {
public:
    struct Issued {
        std::string account;
        std::uint32_t roleId = 0;
        std::int64_t expiresMs = 0;
        std::uint64_t connection = 0;
    };
    using Clock = std::function<std::int64_t()>;

    // clock: milliseconds on a monotonic scale (the server's NowMs when none).
    TokenBook(std::int64_t lifetimeMs, std::size_t maxPerConnection, Clock clock = {});

    // A new token for the account's role, issued over this connection; none
    // when the connection holds its most already.
    std::optional<std::string> Issue(std::uint64_t connection, const std::string& account, std::uint32_t roleId);
    // The token's owner, when it was issued, has not expired and was not used
    // (it cannot be used again afterwards).
    std::optional<Issued> Redeem(const std::string& token);

    // Tokens neither used nor expired, in all and of one connection.
    std::size_t Outstanding();
    std::size_t Outstanding(std::uint64_t connection);

private:
    struct Due {
        std::int64_t expiresMs;
        std::string token;
    };

    // Forgets the tokens whose time is up.
    void Expire(std::int64_t nowMs);
    void Forget(std::unordered_map<std::string, Issued>::iterator found);

    std::int64_t lifetimeMs_;
    std::size_t maxPerConnection_;
    Clock clock_;
    std::unordered_map<std::string, Issued> tokens_;
    // Issue order, which is expiry order; used tokens stay until their time.
    std::deque<Due> byExpiry_;
    std::unordered_map<std::uint64_t, std::size_t> perConnection_;
};

} // namespace QuorvelServer
