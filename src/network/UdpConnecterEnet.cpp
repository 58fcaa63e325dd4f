/*
 * Carries requests over one ENet peer and hands received packets to the sink. ProcessProtocol
 * connects if needed, sends, and registers the request as waiting; Tick then picks up answers and
 * lost connections. Both sides share _host, _peer, _event and _request under _lock, which nested
 * calls such as Send take again, so it must allow the same thread to lock it twice. While the peer
 * is not in the connected state Tick does nothing and leaves the host to Connect.
 */
#include "network/UdpConnecterEnet.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Debug.h"
#include "network/ConnecterError.h"

namespace Network {
namespace {

constexpr std::size_t kChannelCount = ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT;

} // namespace

void EnetLibrary::Initialize()
{
    if (enet_initialize() != 0)
        throw ConnecterError("ENet failed to start!");
}

void EnetLibrary::Deinitialize() { enet_deinitialize(); }

UdpConnecterEnet::UdpConnecterEnet(IConnecterSink& networkThread, int timeout) : Connecter(networkThread, timeout) {}

UdpConnecterEnet::~UdpConnecterEnet()
{
    // Unlike Close, this queues no disconnect of its own; DestroyHost sends only what was queued
    // before.
    std::lock_guard lock(_lock);
    DestroyHost();
}

// Connecting and disconnecting peers count as not connected, so a request after a disconnect
// builds a new connection.
bool UdpConnecterEnet::PeerConnected() const { return _peer != nullptr && _peer->state == ENET_PEER_STATE_CONNECTED; }

void UdpConnecterEnet::DestroyHost()
{
    if (_host == nullptr)
        return;
    enet_host_flush(_host); // a queued disconnect still reaches the server
    enet_host_destroy(_host);
    _host = nullptr;
    // The peer belongs to the host and is gone with it, so both pointers are cleared together.
    _peer = nullptr;
}

void UdpConnecterEnet::SetUrl(const std::string& url)
{
    std::lock_guard lock(_lock);
    Connecter::SetUrl(url);
    // Counted even without a connected peer: a Connect in progress works on its own copy of the
    // address, and this number tells ProcessProtocol of the change.
    ++_urlGeneration;
    if (PeerConnected()) {
        enet_peer_disconnect(_peer, 0);
        // Sent now, because Tick stops servicing the host once the peer leaves the connected
        // state. For the same reason no disconnect event is reported.
        enet_host_flush(_host);
    }
}

void UdpConnecterEnet::ProcessProtocol(const SendReqData& request)
{
    try {
        std::uint64_t generation;
        bool connected;
        {
            std::lock_guard lock(_lock);
            _request = request.request;
            generation = _urlGeneration;
            connected = PeerConnected();
        }
        OnProcessEnter(request);
        if (!connected)
            Connect();
        std::lock_guard lock(_lock);
        // The polling thread may have seen the peer go between the connect
        // and here: that is a failed delivery, not a silent drop.
        if (!PeerConnected())
            throw ConnecterError("Connect timed out!");
        Send(request.requestData);
        // Registered before the lock is released, so Tick cannot hand on the answer to a request
        // that is not yet waiting.
        PostSend(request);
        OnProcessExit(request);
        // An address given while this request was connecting applies from
        // the next request on, as if SetUrl had waited for this one.
        if (generation != _urlGeneration && PeerConnected()) {
            enet_peer_disconnect(_peer, 0);
            enet_host_flush(_host);
        }
    } catch (const std::exception& error) {
        LogFailure("ENet request", error);
        OnProcessFailed(request);
    }
}

void UdpConnecterEnet::PostSend(const SendReqData& request) { _networkThread.PutConfirmTimeoutData(request); }

void UdpConnecterEnet::Connect()
{
    NetworkUrl url;
    int timeout;
    {
        std::lock_guard lock(_lock);
        url = _url;
        timeout = _timeout;
    }
    ENetAddress address{};
    // Name resolution may take a while: it runs without the lock.
    if (!url.valid || enet_address_set_host(&address, url.host.c_str()) != 0)
        throw ConnecterError("Host not found!");
    address.port = url.port;

    std::int64_t startConnectTime = _networkThread.Clock().NowMilliseconds();
    {
        std::lock_guard lock(_lock);
        DestroyHost();
        _host = enet_host_create(nullptr, 1, 0, 0, 0);
        if (_host == nullptr)
            throw ConnecterError("ENet host could not be made!");
        _startConnectTime = startConnectTime;
        _peer = enet_host_connect(_host, &address, kChannelCount, 0);
        if (_peer == nullptr)
            throw ConnecterError("Connect timed out!");
    }

    // Each pass services the host without waiting, under the lock, and then
    // waits for the next datagram (at most one slice) without it.
    using Clock = std::chrono::steady_clock;
    // A time-out of zero or less gives up at the first pass that finds no event.
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeout, 0));
    for (;;) {
        ENetSocket socket;
        {
            std::lock_guard lock(_lock);
            int serviced = enet_host_service(_host, &_event, 0);
            if (serviced > 0) {
                if (_event.type == ENET_EVENT_TYPE_CONNECT) {
                    _connectCostTime = _networkThread.Clock().NowMilliseconds() - _startConnectTime;
                    break;
                }
                if (_event.type == ENET_EVENT_TYPE_RECEIVE)
                    enet_packet_destroy(_event.packet);
                if (_event.type == ENET_EVENT_TYPE_DISCONNECT)
                    break; // refused
                continue;  // look for the next event at once
            }
            if (serviced < 0)
                break;
            // Copied so that the wait below does not touch _host without the lock.
            socket = _host->socket;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || _networkThread.IsStopping())
            break;
        enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
        // With 12 ms left the wait lasts at most 5 ms, so the stop check and ENet's own resending
        // get their turn soon.
        enet_socket_wait(socket, &condition, static_cast<enet_uint32>(std::min<long long>(left, kConnectSliceMs)));
    }
    std::lock_guard lock(_lock);
    // The peer's state decides, not the way the loop ended: refusal, service error, deadline and
    // stop all throw the same error.
    if (!PeerConnected())
        throw ConnecterError("Connect timed out!");
}

void UdpConnecterEnet::Send(const std::vector<std::uint8_t>& bytes)
{
    std::lock_guard lock(_lock);
    if (!PeerConnected())
        throw ConnecterError("Not connected!");
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet == nullptr)
        throw ConnecterError("ENet packet could not be made!");
    if (enet_peer_send(_peer, 0, packet) != 0) {
        // ENet owns the packet once the send succeeds. On failure it is still the caller's, unless
        // part of it was already queued and holds a reference.
        if (packet->referenceCount == 0)
            enet_packet_destroy(packet);
        throw ConnecterError("ENet send failed!");
    }
}

void UdpConnecterEnet::Disconnect()
{
    std::lock_guard lock(_lock);
    if (PeerConnected())
        enet_peer_disconnect(_peer, 0);
}

void UdpConnecterEnet::Close()
{
    std::lock_guard lock(_lock);
    if (PeerConnected())
        enet_peer_disconnect(_peer, 0);
    DestroyHost();
}

void UdpConnecterEnet::Tick()
{
    std::lock_guard lock(_lock);
    if (_host == nullptr || !PeerConnected())
        return;
    int serviced = enet_host_service(_host, &_event, 0);
    while (serviced > 0) {
        HandleEvent();
        // Drains events already gathered by the service call, without touching the network again.
        serviced = enet_host_check_events(_host, &_event);
    }
}

void UdpConnecterEnet::HandleEvent()
{
    switch (_event.type) {
    case ENET_EVENT_TYPE_RECEIVE: {
        // One copy of the bytes, then the packet goes at once.
        std::vector<std::uint8_t> bytes(_event.packet->data, _event.packet->data + _event.packet->dataLength);
        enet_packet_destroy(_event.packet);
        _event.packet = nullptr;
        try {
            MemoryReadStream stream(std::move(bytes));
            NetworkRspData rsp = ReadProtocolData(stream, _timeout);
            rsp.request = _request;
            _networkThread.PutResponseData(std::move(rsp));
        } catch (const std::exception& error) {
            // A malformed message costs only its own packet; letting the exception out would end
            // the drain in Tick.
            LogFailure("ENet packet (dropped)", error);
        }
        break;
    }
    // Comes when the server ends the connection or stops answering.
    case ENET_EVENT_TYPE_DISCONNECT: _networkThread.PutConnecterError(ProtocolDataType::Udp); break;
    default: break;
    }
}

} // namespace Network
