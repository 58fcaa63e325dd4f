#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <enet/enet.h>

namespace QuorvelServer {

// Identifies one connection for as long as the server runs (never reused).
using PeerId = std::uint64_t;

// One ENet host listening on 127.0.0.1. Peers are known by PeerId; every
// message goes out as one reliable packet on channel 0. Used by the server's
// one thread only.
class EnetEndpoint {
public:
    struct Event {
        enum class Kind { Connect, Disconnect, Receive };
        Kind kind = Kind::Receive;
        PeerId peer = 0;
        std::vector<std::uint8_t> data;
    };

    EnetEndpoint() = default;
    ~EnetEndpoint();
    EnetEndpoint(const EnetEndpoint&) = delete;
    EnetEndpoint& operator=(const EnetEndpoint&) = delete;

    // Binds 127.0.0.1:port (0: a free port chosen by the system).
    bool Listen(std::uint16_t port, std::string& error);
    std::uint16_t Port() const { return port_; }
    // The host's socket, for waiting on it.
    int Socket() const;

    // While set, connection attempts are dropped unanswered (the client's
    // connect times out); connected peers carry on.
    void SetRefuseConnects(bool refuse) { refuseConnects_ = refuse; }

    // Services the host without waiting and hands out every event.
    void Poll(const std::function<void(Event&)>& onEvent);
    // False when the peer is not connected (the bytes are dropped).
    bool Send(PeerId peer, const std::vector<std::uint8_t>& bytes);
    // Disconnects the peer once what was sent to it has gone out; its
    // disconnect event follows later.
    void Disconnect(PeerId peer);
    bool IsConnected(PeerId peer) const { return peers_.count(peer) != 0; }
    void Flush();

private:
    static int ENET_CALLBACK Intercept(ENetHost* host, ENetEvent* event);

    ENetHost* host_ = nullptr;
    std::uint16_t port_ = 0;
    bool refuseConnects_ = false;
    std::map<PeerId, ENetPeer*> peers_;
    static inline PeerId lastPeerId_ = 0;
};

} // namespace QuorvelServer
