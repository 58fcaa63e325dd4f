// What one local process cannot take from everybody else: the connection
// slots (idle connections, half-open handshakes), the server's memory (a
// reader that asks and does not read) and its time (a flood of logons). The
// server runs with small limits so that each case takes seconds; in each, a
// normal guest logs in while the abuse goes on.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <enet/protocol.h>

#include <atomic>
#include <cstring>
#include <random>
#include <thread>

#include "E2eSupport.h"
#include "PbLogin/PbLogin.pb.h"
#include "gateproto/gateproto.pb.h"

namespace E2e {
namespace {

using std::chrono::milliseconds;

// Long enough for a login on a loaded machine, short of the half minute
// ENet takes to give up a slot on its own.
constexpr milliseconds kLoginPatience{8000};

// Connection attempts that never complete: one ENet connect command each,
// from a plain UDP socket that never reads the host's answer.
class HalfOpenAttempts {
public:
    HalfOpenAttempts() : socket_(::socket(AF_INET, SOCK_DGRAM, 0)) {}
    ~HalfOpenAttempts()
    {
        if (socket_ >= 0)
            ::close(socket_);
    }
    HalfOpenAttempts(const HalfOpenAttempts&) = delete;
    HalfOpenAttempts& operator=(const HalfOpenAttempts&) = delete;

    bool Send(std::uint16_t port, int count)
    {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (int i = 0; i < count; ++i) {
            std::vector<std::uint8_t> datagram = ConnectDatagram(static_cast<enet_uint16>(i), random_());
            if (::sendto(socket_, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                         sizeof(to)) != static_cast<ssize_t>(datagram.size()))
                return false;
        }
        return true;
    }

private:
    static std::vector<std::uint8_t> ConnectDatagram(enet_uint16 outgoingPeer, enet_uint32 connectId)
    {
        ENetProtocolHeader header{};
        header.peerID = ENET_HOST_TO_NET_16(static_cast<enet_uint16>(ENET_PROTOCOL_MAXIMUM_PEER_ID) |
                                            static_cast<enet_uint16>(ENET_PROTOCOL_HEADER_FLAG_SENT_TIME));
        header.sentTime = ENET_HOST_TO_NET_16(1);
        ENetProtocolConnect connect{};
        connect.header.command = static_cast<enet_uint8>(static_cast<unsigned>(ENET_PROTOCOL_COMMAND_CONNECT) |
                                                         static_cast<unsigned>(ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE));
        connect.header.channelID = 0xFF;
        connect.header.reliableSequenceNumber = ENET_HOST_TO_NET_16(1);
        connect.outgoingPeerID = ENET_HOST_TO_NET_16(outgoingPeer);
        connect.incomingSessionID = 0xFF;
        connect.outgoingSessionID = 0xFF;
        connect.mtu = ENET_HOST_TO_NET_32(ENET_HOST_DEFAULT_MTU);
        connect.windowSize = ENET_HOST_TO_NET_32(ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE);
        connect.channelCount = ENET_HOST_TO_NET_32(1);
        connect.packetThrottleInterval = ENET_HOST_TO_NET_32(ENET_PEER_PACKET_THROTTLE_INTERVAL);
        connect.packetThrottleAcceleration = ENET_HOST_TO_NET_32(ENET_PEER_PACKET_THROTTLE_ACCELERATION);
        connect.packetThrottleDeceleration = ENET_HOST_TO_NET_32(ENET_PEER_PACKET_THROTTLE_DECELERATION);
        connect.connectID = connectId;
        std::vector<std::uint8_t> bytes(sizeof(header) + sizeof(connect));
        std::memcpy(bytes.data(), &header, sizeof(header));
        std::memcpy(bytes.data() + sizeof(header), &connect, sizeof(connect));
        return bytes;
    }

    int socket_;
    std::mt19937 random_{std::random_device{}()};
};

// Connections that complete and then only keep themselves alive, serviced on
// a thread of their own until the object goes.
class IdleConnections {
public:
    IdleConnections() = default;
    ~IdleConnections()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (host_ != nullptr)
            enet_host_destroy(host_);
    }
    IdleConnections(const IdleConnections&) = delete;
    IdleConnections& operator=(const IdleConnections&) = delete;

    // Connects count peers to each port; false when not all of them connect.
    bool Open(const std::vector<std::uint16_t>& ports, int count)
    {
        host_ = enet_host_create(nullptr, ports.size() * static_cast<std::size_t>(count), 1, 0, 0);
        if (host_ == nullptr)
            return false;
        for (std::uint16_t port : ports) {
            ENetAddress address{};
            enet_address_set_host_ip(&address, "127.0.0.1");
            address.port = port;
            for (int i = 0; i < count; ++i) {
                if (enet_host_connect(host_, &address, 1, 0) == nullptr)
                    return false;
            }
        }
        const int wanted = static_cast<int>(ports.size()) * count;
        auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (connected_ < wanted && std::chrono::steady_clock::now() < deadline)
            ServiceOnce(10);
        if (connected_ < wanted)
            return false;
        thread_ = std::thread([this] {
            while (!stop_)
                ServiceOnce(10);
        });
        return true;
    }
    // How many of them the server has disconnected.
    int Dropped() const { return dropped_; }

private:
    void ServiceOnce(enet_uint32 waitMs)
    {
        ENetEvent event;
        while (enet_host_service(host_, &event, waitMs) > 0) {
            waitMs = 0;
            if (event.type == ENET_EVENT_TYPE_CONNECT)
                ++connected_;
            else if (event.type == ENET_EVENT_TYPE_DISCONNECT)
                ++dropped_;
            else if (event.type == ENET_EVENT_TYPE_RECEIVE)
                enet_packet_destroy(event.packet);
        }
    }

    Network::LibraryUse<Network::EnetLibrary> library_;
    ENetHost* host_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> connected_{0};
    std::atomic<int> dropped_{0};
};

struct SlotCase {
    const char* name;
    int idle;     // per host
    int halfOpen; // per host
    friend void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }
};

class ConnectionSlotTest : public ::testing::TestWithParam<SlotCase> {};

constexpr int kSlots = 6;

TEST_P(ConnectionSlotTest, AGuestLogsInWhileOneProcessHoldsEverySlot)
{
    const SlotCase& c = GetParam();
    auto server =
        StartServer({"--max-peers", std::to_string(kSlots), "--login-timeout", "1500", "--handshake-timeout", "1000"});
    ASSERT_TRUE(server);
    const std::vector<std::uint16_t> ports = {server->GetPorts().login, server->GetPorts().gate};
    IdleConnections idle;
    HalfOpenAttempts halfOpen;
    if (c.idle > 0) {
        ASSERT_TRUE(idle.Open(ports, c.idle));
    }
    for (std::uint16_t port : ports)
        ASSERT_TRUE(halfOpen.Send(port, c.halfOpen));

    // Every slot is taken: a connection attempt goes unanswered for now.
    RawClient probe;
    EXPECT_FALSE(probe.Connect(server->GetPorts().login, milliseconds(300)));

    auto guest = LogInRaw(*server, "e2e-slots-guest", "Guest", kLoginPatience);
    EXPECT_TRUE(guest);
    EXPECT_EQ(idle.Dropped(), 2 * c.idle);
}

INSTANTIATE_TEST_SUITE_P(ResourceLimitsTest, ConnectionSlotTest,
                         ::testing::Values(SlotCase{"Idle", kSlots, 0}, SlotCase{"HalfOpen", 0, kSlots},
                                           SlotCase{"Both", kSlots / 2, kSlots / 2}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The online flag of a role as another player's search shows it.
std::optional<std::uint32_t> OnlineFlag(RawPlayer& observer, std::uint32_t roleId)
{
    gateproto::SearchFriendReq search;
    search.set_role_id(roleId);
    auto found = AskFor<gateproto::SearchFriendRsp>(observer, gateproto::CMD_SEARCH_FRIEND_REQ, search);
    if (!found)
        return std::nullopt;
    return found->friend_().online();
}

TEST(ResourceLimitsTest, AReaderThatAsksFasterThanItReadsIsCut)
{
    const std::size_t cap = 64 * 1024;
    auto server = StartServer({"--max-queued-bytes", std::to_string(cap)});
    ASSERT_TRUE(server);
    auto reader = LogInRaw(*server, "e2e-slow-reader", "Reader");
    auto observer = LogInRaw(*server, "e2e-observer", "Observer");
    ASSERT_TRUE(reader && observer);
    ASSERT_EQ(OnlineFlag(*observer, reader->roleId), 1u);

    // The reader asks for its player data again and again but reads only
    // five times a second: enough to keep its connection alive, far too
    // little for what it asks.
    std::atomic<bool> stop{false};
    std::thread asking([&] {
        gateproto::PlayerDataReq data;
        data.set_session_id(reader->session);
        for (int round = 0; round < 100 && !stop; ++round) {
            for (int i = 0; i < 500; ++i)
                reader->gate.Send(gateproto::CMD_DATA_REQ, data);
            reader->gate.Drain(milliseconds(1));
            std::this_thread::sleep_for(milliseconds(200));
        }
    });

    auto guest = LogInRaw(*server, "e2e-reader-guest", "Guest", kLoginPatience);
    EXPECT_TRUE(guest);
    // The server cuts the reader once more than the cap waits for it.
    std::optional<std::uint32_t> online;
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    while ((online = OnlineFlag(*observer, reader->roleId)) == 1u && std::chrono::steady_clock::now() < deadline)
        observer->gate.Pump(milliseconds(50));
    stop = true;
    asking.join();
    EXPECT_EQ(online, 0u);
}

TEST(ResourceLimitsTest, ALogonFloodGetsFewTokensAndAGuestStillLogsIn)
{
    const int maxTokens = 3;
    // Each flooder sends at least this many logons, and goes on until the
    // guest is in (at most ten times as many).
    const int kLogonsEach = 2000;
    auto server = StartServer({"--max-tokens", std::to_string(maxTokens)});
    ASSERT_TRUE(server);
    // Verified flooders on connections of their own; their first tokens went
    // into their gate logins.
    std::vector<std::unique_ptr<RawPlayer>> flooders;
    for (int i = 0; i < 3; ++i) {
        flooders.push_back(LogInRaw(*server, "e2e-flooder-" + std::to_string(i), "Flooder"));
        ASSERT_TRUE(flooders.back());
    }

    // Each floods its connection with logons; the guest starts once they are
    // under way.
    std::atomic<int> sent{0};
    std::atomic<bool> guestDone{false};
    std::vector<std::thread> floods;
    std::vector<std::vector<Message>> answers(flooders.size());
    for (std::size_t f = 0; f < flooders.size(); ++f) {
        floods.emplace_back([&, f] {
            RawClient& login = flooders[f]->login;
            PbLogin::LogonReq logon = LogonRequest(*flooders[f]);
            for (int i = 0; i < 10 * kLogonsEach && (i < kLogonsEach || !guestDone); ++i) {
                login.Send(PbLogin::CMD_LOGON_REQ, logon);
                ++sent;
                if (i % 50 == 0)
                    login.Pump(milliseconds(1));
            }
            answers[f] = login.Drain(milliseconds(500));
        });
    }
    while (sent < 300)
        std::this_thread::sleep_for(milliseconds(1));
    auto guest = LogInRaw(*server, "e2e-flood-guest", "Guest", kLoginPatience);
    guestDone = true;
    EXPECT_TRUE(guest);
    for (std::thread& flood : floods)
        flood.join();

    for (const std::vector<Message>& got : answers) {
        int tokens = 0;
        int refused = 0;
        for (const Message& answer : got) {
            if (answer.header.mCommand != PbLogin::CMD_LOGON_REQ + 1)
                continue;
            tokens += answer.header.mRetCode == 0 ? 1 : 0;
            refused += answer.header.mRetCode == PbLogin::ERR_HANDLE_LAST_REQ ? 1 : 0;
        }
        EXPECT_EQ(tokens, maxTokens);
        EXPECT_GT(refused, 0);
    }
}

TEST(ResourceLimitsTest, TokensExpireAfterTheirLifetimeAndFreeTheirConnection)
{
    auto server = StartServer({"--token-lifetime", "1000", "--max-tokens", "1"});
    ASSERT_TRUE(server);
    auto player = LogInRaw(*server, "e2e-token-lifetime", "Timer");
    ASSERT_TRUE(player);
    auto logon = [&] {
        auto answer = Ask(player->login, PbLogin::CMD_LOGON_REQ, LogonRequest(*player));
        std::optional<std::string> token;
        if (answer && answer->header.mRetCode == 0)
            token = answer->As<PbLogin::LogonRsp>()->key();
        return std::make_pair(answer ? answer->header.mRetCode : kNoAnswer, token);
    };
    auto gateLogin = [&](const std::string& token) {
        RawClient gate;
        EXPECT_TRUE(gate.Connect(server->GetPorts().gate));
        return AskResult(gate, gateproto::CMD_LOGIN_REQ, GateLoginRequest(*player, token));
    };

    // One unused token per connection: a second logon is refused.
    auto [result, token] = logon();
    ASSERT_EQ(result, 0);
    EXPECT_EQ(logon().first, PbLogin::ERR_HANDLE_LAST_REQ);
    // Past its lifetime the token no longer logs in, and the connection may
    // have a new one.
    player->login.Pump(milliseconds(1500));
    EXPECT_EQ(gateLogin(*token), gateproto::ERR_RESULT_FALSE);
    auto [again, fresh] = logon();
    ASSERT_EQ(again, 0);
    // Used in time it logs in (and replaces the player's first connection).
    EXPECT_EQ(gateLogin(*fresh), 0);
}

} // namespace
} // namespace E2e
