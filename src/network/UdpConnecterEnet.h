#pragma once

#include <cstdint>
#include <enet/enet.h>

#include "network/Connecter.h"
#include "network/LibraryUse.h"

namespace Network {

struct EnetLibrary {
    static void Initialize();
    static void Deinitialize();
};

// Reliable UDP over ENet: a client host for one peer, one message per packet
// on channel 0. The sending thread connects (when the peer is not connected)
// and sends; the polling thread services the host and hands every received
// message on. Every call into ENet holds the transport lock. A connect
// services the host without waiting while it holds the lock and waits for
// the server (in slices) without it, so the main thread's SetUrl, SetTimeout
// and GetConnectCostTime never wait for a connect in progress.
class UdpConnecterEnet : public Connecter {
public:
    static constexpr int kConnectSliceMs = 5;

    explicit UdpConnecterEnet(IConnecterSink& networkThread, int timeout = kDefaultTimeout);
    ~UdpConnecterEnet() override;

    // Stores the address; a connected peer is asked to disconnect, without a
    // transport error, and the next request connects to the new address.
    void SetUrl(const std::string& url) override;
    void ProcessProtocol(const SendReqData& request) override;
    void PostSend(const SendReqData& request) override;
    void Connect() override;
    void Send(const std::vector<std::uint8_t>& bytes) override;
    void Disconnect() override;
    void Close() override;
    bool NeedTick() const override { return true; }
    void Tick() override;

private:
    bool PeerConnected() const; // call with _lock held
    void DestroyHost();         // call with _lock held
    void HandleEvent();         // call with _lock held

    LibraryUse<EnetLibrary> _library;
    ENetHost* _host = nullptr;
    ENetPeer* _peer = nullptr;
    ENetEvent _event{};
    std::uint64_t _urlGeneration = 0; // counts SetUrl calls
};

} // namespace Network
