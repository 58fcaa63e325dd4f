#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "ServerContext.h"

namespace QuorvelServer {

// The login server: account verification, role creation, the logon that
// names the gate server with a fresh token, and the login queue.
class LoginService {
public:
    explicit LoginService(ServerContext& context) : context_(context) {}

    void OnConnect(PeerId peer);
    void OnDisconnect(PeerId peer);
    void OnMessage(PeerId peer, const Incoming& message);

private:
    struct LoginPeer {
        std::string sessionId; // empty until verified
        std::string account;
        // Bumped by every logon, so that a queue left behind stops.
        std::uint64_t logonGeneration = 0;
        // A logon was refused for the tokens the connection holds (logged once).
        bool logonRefused = false;
    };

    void Verify(PeerId peer, LoginPeer& state, const Incoming& message);
    void CreateRole(PeerId peer, LoginPeer& state, const Incoming& message);
    void Logon(PeerId peer, LoginPeer& state, const Incoming& message);
    // One step of a wait in the login queue: a waiting-count notice while
    // players remain ahead, then the logon answer.
    void QueueStep(PeerId peer, std::uint64_t generation, Incoming request, std::uint32_t ahead);
    void AnswerLogon(PeerId peer, const Incoming& request);
    // The verified session of the peer matches the request's.
    bool Verified(const LoginPeer& state, const std::string& sessionId, const std::string& account) const;

    ServerContext& context_;
    std::map<PeerId, LoginPeer> peers_;
};

} // namespace QuorvelServer
