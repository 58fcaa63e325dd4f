#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "AccountStore.h"
#include "EnetEndpoint.h"
#include "GateService.h"
#include "LoginService.h"
#include "Scheduler.h"
#include "ServerContext.h"
#include "ServerOptions.h"

namespace QuorvelServer {

// The loopback login and gate server: two ENet hosts on 127.0.0.1, their
// services, the scheduled work and the fault switches, on one thread.
class LoopbackServer : private Outbox {
public:
    // The control command: a body of "name=value" text sets a fault switch
    // (only with --allow-control); the answer (command + 1) carries result 0
    // or 1 and an empty body.
    static constexpr std::uint32_t ControlCommand = 60001;

    explicit LoopbackServer(ServerOptions options);
    ~LoopbackServer() override;

    // Binds both hosts; false with the reason.
    bool Start(std::string& error);
    std::uint16_t LoginPort() const { return login_.Port(); }
    std::uint16_t GatePort() const { return gate_.Port(); }

    // Serves until the flag is set.
    void Run(const std::atomic<bool>& stop);
    // One pass: waits for traffic at most maxWaitMs, then handles it.
    void RunOnce(std::int64_t maxWaitMs);

private:
    void Send(Host host, PeerId peer, std::uint32_t command, std::uint32_t sequence, std::uint16_t result,
              const google::protobuf::Message* body) override;
    void Answer(Host host, PeerId peer, const Incoming& request, std::uint16_t result,
                const google::protobuf::Message* body) override;
    void Drop(Host host, PeerId peer) override;
    void Cut(Host host, PeerId peer) override;
    void SendBytes(Host host, PeerId peer, const std::vector<std::uint8_t>& bytes);

    EnetEndpoint& Endpoint(Host host) { return host == Host::Login ? login_ : gate_; }
    void OnEvent(Host host, EnetEndpoint::Event& event);
    void OnPacket(Host host, PeerId peer, const std::vector<std::uint8_t>& bytes);
    void Control(Host host, PeerId peer, const Incoming& message);
    void ApplySwitches();

    // ENet is set up before the hosts are made and torn down after they go.
    struct EnetLibrary {
        EnetLibrary();
        ~EnetLibrary();
    };

    EnetLibrary library_;
    ServerOptions options_;
    AccountStore accounts_;
    Scheduler scheduler_;
    TokenBook tokens_;
    EnetEndpoint login_;
    EnetEndpoint gate_;
    ServerContext context_;
    LoginService loginService_;
    GateService gateService_;
};

} // namespace QuorvelServer
