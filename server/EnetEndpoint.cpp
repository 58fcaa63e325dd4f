#include "EnetEndpoint.h"

#include <enet/protocol.h>

#include <cstring>

#include "Scheduler.h"

namespace QuorvelServer {

namespace {

// A message is at most 1 MiB with its header; a little room for ENet itself.
constexpr std::size_t kMaxPacketSize = 1024 * 1024 + 1024;

// Hosts whose connection attempts are refused (the intercept hook has no
// user data of its own).
std::map<const ENetHost*, const bool*>& RefusingHosts()
{
    static std::map<const ENetHost*, const bool*> hosts;
    return hosts;
}

PeerId IdOf(const ENetPeer* peer) { return static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(peer->data)); }

} // namespace

EnetEndpoint::~EnetEndpoint()
{
    if (host_ != nullptr) {
        RefusingHosts().erase(host_);
        // Frees every packet still queued: the accounting is still here.
        enet_host_destroy(host_);
    }
}

bool EnetEndpoint::Listen(std::uint16_t port, const Limits& limits, std::string& error)
{
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, "127.0.0.1") != 0) {
        error = "cannot use the loopback address";
        return false;
    }
    address.port = port;
    limits_ = limits;
    host_ = enet_host_create(&address, limits_.maxPeers, 1, 0, 0);
    if (host_ == nullptr) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(port);
        return false;
    }
    host_->maximumPacketSize = kMaxPacketSize;
    host_->maximumWaitingData = 4 * kMaxPacketSize;
    host_->intercept = &EnetEndpoint::Intercept;
    RefusingHosts()[host_] = &refuseConnects_;
    handshakes_.assign(host_->peerCount, Handshake{});
    ENetAddress bound{};
    if (enet_socket_get_address(host_->socket, &bound) != 0) {
        error = "cannot read the bound port";
        return false;
    }
    port_ = bound.port;
    return true;
}

int EnetEndpoint::Socket() const { return host_ == nullptr ? -1 : static_cast<int>(host_->socket); }

int ENET_CALLBACK EnetEndpoint::Intercept(ENetHost* host, ENetEvent*)
{
    auto found = RefusingHosts().find(host);
    if (found == RefusingHosts().end() || !*found->second)
        return 0;
    if (host->receivedDataLength < sizeof(enet_uint16))
        return 0;
    enet_uint16 peerField = 0;
    std::memcpy(&peerField, host->receivedData, sizeof(peerField));
    enet_uint16 peerId =
        ENET_NET_TO_HOST_16(peerField) &
        static_cast<enet_uint16>(~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK));
    // A datagram without an assigned peer is a connection attempt: swallow it.
    return peerId == ENET_PROTOCOL_MAXIMUM_PEER_ID ? 1 : 0;
}

void EnetEndpoint::DropStaleHandshakes(std::int64_t nowMs)
{
    for (std::size_t i = 0; i < host_->peerCount; ++i) {
        ENetPeer& peer = host_->peers[i];
        Handshake& handshake = handshakes_[i];
        if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) {
            handshake = Handshake{};
            continue;
        }
        // A slot taken by a new attempt starts its own time.
        if (handshake.seenMs < 0 || handshake.connectId != peer.connectID) {
            handshake = Handshake{peer.connectID, nowMs};
            continue;
        }
        if (nowMs - handshake.seenMs >= limits_.handshakeTimeoutMs) {
            // No connect event was handed out for it: nothing else knows it.
            enet_peer_reset(&peer);
            handshake = Handshake{};
        }
    }
}

void EnetEndpoint::Poll(const std::function<void(Event&)>& onEvent)
{
    if (host_ == nullptr)
        return;
    // Handlers may cut more peers meanwhile: those come with the next poll.
    std::vector<PeerId> cut;
    cut.swap(cut_);
    for (PeerId id : cut) {
        Event out;
        out.kind = Event::Kind::Disconnect;
        out.peer = id;
        onEvent(out);
    }
    ENetEvent event;
    while (enet_host_service(host_, &event, 0) > 0) {
        Event out;
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            PeerId id = ++lastPeerId_;
            event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
            peers_[id] = Peer{event.peer, 0};
            out.kind = Event::Kind::Connect;
            out.peer = id;
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            PeerId id = IdOf(event.peer);
            event.peer->data = nullptr;
            if (id == 0 || peers_.erase(id) == 0)
                continue;
            out.kind = Event::Kind::Disconnect;
            out.peer = id;
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            PeerId id = IdOf(event.peer);
            out.kind = Event::Kind::Receive;
            out.peer = id;
            out.data.assign(event.packet->data, event.packet->data + event.packet->dataLength);
            enet_packet_destroy(event.packet);
            if (id == 0 || peers_.count(id) == 0)
                continue;
            break;
        }
        default: continue;
        }
        onEvent(out);
    }
    DropStaleHandshakes(NowMs());
}

EnetEndpoint::SendResult EnetEndpoint::Send(PeerId peer, const std::vector<std::uint8_t>& bytes)
{
    auto found = peers_.find(peer);
    if (found == peers_.end())
        return SendResult::NotConnected;
    const std::size_t cost = bytes.size() + PacketOverhead;
    if (found->second.queuedBytes + cost > limits_.maxQueuedBytes) {
        Cut(peer);
        return SendResult::OverLimit;
    }
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet == nullptr)
        return SendResult::NotConnected;
    if (enet_peer_send(found->second.enet, 0, packet) != 0) {
        enet_packet_destroy(packet);
        return SendResult::NotConnected;
    }
    // ENet frees the packet once the peer has acknowledged it, or when the
    // peer goes: the cost is given back then.
    packet->userData = this;
    packet->freeCallback = &EnetEndpoint::OnPacketFreed;
    inFlight_[packet] = peer;
    found->second.queuedBytes += cost;
    return SendResult::Sent;
}

void ENET_CALLBACK EnetEndpoint::OnPacketFreed(ENetPacket* packet)
{
    auto* self = static_cast<EnetEndpoint*>(packet->userData);
    auto found = self->inFlight_.find(packet);
    if (found == self->inFlight_.end())
        return;
    auto peer = self->peers_.find(found->second);
    if (peer != self->peers_.end())
        peer->second.queuedBytes -= packet->dataLength + PacketOverhead;
    self->inFlight_.erase(found);
}

std::size_t EnetEndpoint::QueuedBytes(PeerId peer) const
{
    auto found = peers_.find(peer);
    return found == peers_.end() ? 0 : found->second.queuedBytes;
}

void EnetEndpoint::Disconnect(PeerId peer)
{
    auto found = peers_.find(peer);
    if (found != peers_.end())
        enet_peer_disconnect_later(found->second.enet, 0);
}

void EnetEndpoint::Cut(PeerId peer)
{
    auto found = peers_.find(peer);
    if (found == peers_.end())
        return;
    ENetPeer* enet = found->second.enet;
    enet->data = nullptr;
    // Frees what waits to go out (the packets' costs come back to this
    // entry), tells the peer and frees its slot.
    enet_peer_disconnect_now(enet, 0);
    peers_.erase(found);
    cut_.push_back(peer);
}

void EnetEndpoint::Flush()
{
    if (host_ != nullptr)
        enet_host_flush(host_);
}

} // namespace QuorvelServer
