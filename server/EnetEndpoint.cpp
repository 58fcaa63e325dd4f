#include "EnetEndpoint.h"

#include <enet/protocol.h>

#include <cstring>

namespace QuorvelServer {

namespace {

constexpr std::size_t kMaxPeers = 256;
// A message is at most 1 MiB with its header; a little room for ENet itself.
constexpr std::size_t kMaxPacketSize = 1024 * 1024 + 1024;

// Hosts whose connection attempts are refused (the intercept hook has no
// user data of its own).
std::map<const ENetHost*, const bool*>& RefusingHosts()
{
    static std::map<const ENetHost*, const bool*> hosts;
    return hosts;
}

} // namespace

EnetEndpoint::~EnetEndpoint()
{
    if (host_ != nullptr) {
        RefusingHosts().erase(host_);
        enet_host_destroy(host_);
    }
}

bool EnetEndpoint::Listen(std::uint16_t port, std::string& error)
{
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, "127.0.0.1") != 0) {
        error = "cannot use the loopback address";
        return false;
    }
    address.port = port;
    host_ = enet_host_create(&address, kMaxPeers, 1, 0, 0);
    if (host_ == nullptr) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(port);
        return false;
    }
    host_->maximumPacketSize = kMaxPacketSize;
    host_->maximumWaitingData = 4 * kMaxPacketSize;
    host_->intercept = &EnetEndpoint::Intercept;
    RefusingHosts()[host_] = &refuseConnects_;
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

void EnetEndpoint::Poll(const std::function<void(Event&)>& onEvent)
{
    if (host_ == nullptr)
        return;
    ENetEvent event;
    while (enet_host_service(host_, &event, 0) > 0) {
        Event out;
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            PeerId id = ++lastPeerId_;
            event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
            peers_[id] = event.peer;
            out.kind = Event::Kind::Connect;
            out.peer = id;
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            PeerId id = static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(event.peer->data));
            event.peer->data = nullptr;
            if (id == 0 || peers_.erase(id) == 0)
                continue;
            out.kind = Event::Kind::Disconnect;
            out.peer = id;
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            PeerId id = static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(event.peer->data));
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
}

bool EnetEndpoint::Send(PeerId peer, const std::vector<std::uint8_t>& bytes)
{
    auto found = peers_.find(peer);
    if (found == peers_.end())
        return false;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet == nullptr)
        return false;
    if (enet_peer_send(found->second, 0, packet) != 0) {
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

void EnetEndpoint::Disconnect(PeerId peer)
{
    auto found = peers_.find(peer);
    if (found != peers_.end())
        enet_peer_disconnect_later(found->second, 0);
}

void EnetEndpoint::Flush()
{
    if (host_ != nullptr)
        enet_host_flush(host_);
}

} // namespace QuorvelServer
