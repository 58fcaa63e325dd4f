#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <enet/enet.h>

namespace QuorvelServer {

// Identifies one connection for as long as the server runs (never reused).
using PeerId = std::uint64_t;

// One ENet host listening on 127.0.0.1. Peers are known by PeerId; every
// message goes out as one reliable packet on channel 0. Used by the server's
// one thread only.
//
// What may wait to go out to one peer is capped: a send past the cap
// disconnects the peer at once. Connection attempts whose handshake does not
// complete in time are dropped, so that half-open handshakes do not hold the
// host's slots.
class EnetEndpoint {
public:
    struct Limits {
        std::size_t maxPeers = 256;
        std::int64_t handshakeTimeoutMs = 2000;
        std::size_t maxQueuedBytes = 4 * 1024 * 1024;
    };
    struct Event {
        enum class Kind { Connect, Disconnect, Receive };
        Kind kind = Kind::Receive;
        PeerId peer = 0;
        std::vector<std::uint8_t> data;
    };
    enum class SendResult { Sent, NotConnected, OverLimit };

    // What one packet costs besides its bytes while it waits: ENet's packet
    // and its outgoing command.
    static constexpr std::size_t PacketOverhead = sizeof(ENetPacket) + sizeof(ENetOutgoingCommand);

    EnetEndpoint() = default;
    ~EnetEndpoint();
    EnetEndpoint(const EnetEndpoint&) = delete;
    EnetEndpoint& operator=(const EnetEndpoint&) = delete;

    // Binds 127.0.0.1:port (0: a free port chosen by the system).
    bool Listen(std::uint16_t port, const Limits& limits, std::string& error);
    std::uint16_t Port() const { return port_; }
    // The host's socket, for waiting on it.
    int Socket() const;

    // While set, connection attempts are dropped unanswered (the client's
    // connect times out); connected peers carry on.
    void SetRefuseConnects(bool refuse) { refuseConnects_ = refuse; }

    // Services the host without waiting and hands out every event, the
    // disconnects of peers cut since the last call first.
    void Poll(const std::function<void(Event&)>& onEvent);
    // NotConnected when the peer is not connected (the bytes are dropped);
    // OverLimit when the bytes would take what waits for the peer past the
    // cap: the peer is cut.
    SendResult Send(PeerId peer, const std::vector<std::uint8_t>& bytes);
    // Disconnects the peer once what was sent to it has gone out; its
    // disconnect event follows later.
    void Disconnect(PeerId peer);
    // Disconnects the peer at once, dropping what waits to go out to it; its
    // disconnect event comes with the next poll.
    void Cut(PeerId peer);
    bool IsConnected(PeerId peer) const { return peers_.count(peer) != 0; }
    // Bytes (with the overhead per packet) waiting to go out to the peer.
    std::size_t QueuedBytes(PeerId peer) const;
    void Flush();

private:
    struct Peer {
        ENetPeer* enet = nullptr;
        std::size_t queuedBytes = 0;
    };
    // A host slot seen in the middle of a handshake.
    struct Handshake {
        enet_uint32 connectId = 0;
        std::int64_t seenMs = -1;
    };

    static int ENET_CALLBACK Intercept(ENetHost* host, ENetEvent* event);
    static void ENET_CALLBACK OnPacketFreed(ENetPacket* packet);
    // Resets the slots whose handshake has taken too long.
    void DropStaleHandshakes(std::int64_t nowMs);

    ENetHost* host_ = nullptr;
    std::uint16_t port_ = 0;
    Limits limits_;
    bool refuseConnects_ = false;
    std::map<PeerId, Peer> peers_;
    // Packets ENet still holds, by the peer they go to.
    std::unordered_map<const ENetPacket*, PeerId> inFlight_;
    std::vector<Handshake> handshakes_; // by host slot
    std::vector<PeerId> cut_;
    static inline PeerId lastPeerId_ = 0;
};

} // namespace QuorvelServer
