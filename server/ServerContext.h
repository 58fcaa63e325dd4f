#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "AccountStore.h"
#include "EnetEndpoint.h"
#include "Scheduler.h"
#include "ServerOptions.h"
#include "Wire.h"

namespace google::protobuf {
class Message;
}

namespace QuorvelServer {

enum class Host { Login, Gate };

// Sends messages to peers of either host. An answer goes out under the
// request's command + 1 and sequence, held back when a delay switch names
// the request's command.
class Outbox {
public:
    virtual ~Outbox() = default;
    virtual void Send(Host host, PeerId peer, std::uint32_t command, std::uint32_t sequence, std::uint16_t result,
                      const google::protobuf::Message* body) = 0;
    // A notice: sequence 0.
    void Notify(Host host, PeerId peer, std::uint32_t command, const google::protobuf::Message& body)
    {
        Send(host, peer, command, 0, 0, &body);
    }
    virtual void Answer(Host host, PeerId peer, const Incoming& request, std::uint16_t result,
                        const google::protobuf::Message* body) = 0;
    // Answers with an error code and an empty body.
    void Error(Host host, PeerId peer, const Incoming& request, std::uint16_t result)
    {
        Answer(host, peer, request, result, nullptr);
    }
    virtual void Drop(Host host, PeerId peer) = 0;
};

// The logon tokens that the gate login checks: random, single use, short-lived.
class TokenBook {
public:
    struct Issued {
        std::string account;
        std::uint32_t roleId = 0;
        std::int64_t expiresMs = 0;
    };
    std::string Issue(const std::string& account, std::uint32_t roleId, std::int64_t lifetimeMs);
    // The token's owner, when it was issued, has not expired and was not used
    // (it cannot be used again afterwards).
    std::optional<Issued> Redeem(const std::string& token);

private:
    std::map<std::string, Issued> tokens_;
};

// What the login and gate services share.
struct ServerContext {
    ServerOptions& options;
    AccountStore& accounts;
    Scheduler& scheduler;
    Outbox& outbox;
    TokenBook& tokens;
    std::uint16_t gatePort = 0;
};

// One line to standard error. Never give it tokens, keys, session ids or
// account names (a guest's account is its device id).
void ServerLog(const std::string& line);

} // namespace QuorvelServer
