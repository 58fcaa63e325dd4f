#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "AccountStore.h"
#include "EnetEndpoint.h"
#include "Scheduler.h"
#include "ServerOptions.h"
#include "TokenBook.h"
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
    // Disconnects the peer once what was sent to it has gone out.
    virtual void Drop(Host host, PeerId peer) = 0;
    // Disconnects the peer at once; what still waits to go out to it is dropped.
    virtual void Cut(Host host, PeerId peer) = 0;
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
