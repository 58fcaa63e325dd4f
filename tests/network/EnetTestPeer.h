#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <enet/enet.h>

#include "network/LibraryUse.h"
#include "network/UdpConnecterEnet.h"

namespace NetworkTest {

// A small ENet server on 127.0.0.1 and an ephemeral port, serviced on its own
// thread. It records what it receives and, through a responder, answers.
class EnetTestPeer {
public:
    struct Packet {
        std::vector<std::uint8_t> bytes;
        std::uint8_t channel = 0;
        bool reliable = false;
    };
    // Returns the packets to send back for one received packet.
    using Responder = std::function<std::vector<std::vector<std::uint8_t>>(const std::vector<std::uint8_t>&)>;

    explicit EnetTestPeer(Responder responder = {});
    ~EnetTestPeer();

    std::uint16_t Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    std::vector<Packet> Received() const;
    int Connects() const { return connects_.load(); }
    int Disconnects() const { return disconnects_.load(); }

    // Sends to the connected client, reliably on channel 0.
    void Send(std::vector<std::uint8_t> bytes);
    // Drops the connected client at once (it sees a disconnect).
    void DisconnectClient();

private:
    void Run();
    void Post(std::function<void()> command);

    Network::LibraryUse<Network::EnetLibrary> library_;
    ENetHost* host_ = nullptr;
    ENetPeer* client_ = nullptr; // peer thread only
    std::uint16_t port_ = 0;
    Responder responder_;
    mutable std::mutex mutex_;
    std::vector<Packet> received_;
    std::deque<std::function<void()>> commands_;
    std::atomic<int> connects_{0};
    std::atomic<int> disconnects_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A UDP port on 127.0.0.1 where nobody answers: connects to it time out.
class SilentUdpPort {
public:
    SilentUdpPort();
    ~SilentUdpPort();
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

} // namespace NetworkTest
