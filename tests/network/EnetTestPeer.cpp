#include "EnetTestPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace NetworkTest {

EnetTestPeer::EnetTestPeer(Responder responder) : responder_(std::move(responder))
{
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = 0;
    host_ = enet_host_create(&address, 4, 0, 0, 0);
    if (host_ == nullptr)
        throw std::runtime_error("test peer: no ENet host");
    port_ = host_->address.port;
    thread_ = std::thread(&EnetTestPeer::Run, this);
}

EnetTestPeer::~EnetTestPeer()
{
    stop_ = true;
    thread_.join();
    enet_host_destroy(host_);
}

std::vector<EnetTestPeer::Packet> EnetTestPeer::Received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

void EnetTestPeer::Post(std::function<void()> command)
{
    std::lock_guard lock(mutex_);
    commands_.push_back(std::move(command));
}

void EnetTestPeer::Send(std::vector<std::uint8_t> bytes)
{
    Post([this, bytes = std::move(bytes)] {
        if (client_ != nullptr)
            enet_peer_send(client_, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    });
}

void EnetTestPeer::DisconnectClient()
{
    Post([this] {
        if (client_ != nullptr)
            enet_peer_disconnect_now(client_, 0);
        client_ = nullptr;
    });
}

void EnetTestPeer::Run()
{
    while (!stop_) {
        std::deque<std::function<void()>> commands;
        {
            std::lock_guard lock(mutex_);
            commands.swap(commands_);
        }
        for (auto& command : commands)
            command();
        ENetEvent event;
        int serviced = enet_host_service(host_, &event, 1);
        while (serviced > 0) {
            switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                client_ = event.peer;
                ++connects_;
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                if (client_ == event.peer)
                    client_ = nullptr;
                ++disconnects_;
                break;
            case ENET_EVENT_TYPE_RECEIVE: {
                Packet packet{
                    std::vector<std::uint8_t>(event.packet->data, event.packet->data + event.packet->dataLength),
                    event.channelID, (event.packet->flags & ENET_PACKET_FLAG_RELIABLE) != 0};
                enet_packet_destroy(event.packet);
                if (responder_) {
                    for (const auto& answer : responder_(packet.bytes))
                        enet_peer_send(event.peer, 0,
                                       enet_packet_create(answer.data(), answer.size(), ENET_PACKET_FLAG_RELIABLE));
                }
                std::lock_guard lock(mutex_);
                received_.push_back(std::move(packet));
                break;
            }
            default: break;
            }
            serviced = enet_host_check_events(host_, &event);
        }
    }
}

SilentUdpPort::SilentUdpPort()
{
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("silent port: bind failed");
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
}

SilentUdpPort::~SilentUdpPort()
{
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace NetworkTest
