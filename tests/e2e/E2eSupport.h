#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <enet/enet.h>
#include <gtest/gtest.h>

#include "app/ServerProcess.h"
#include "network/LibraryUse.h"
#include "network/UdpConnecterEnet.h"
#include "protocol/ProtocolHeader.h"

namespace google::protobuf {
class Message;
}
namespace gateproto {
class LoginReq;
class SendGameResultReq;
} // namespace gateproto
namespace PbLogin {
class LogonReq;
}

namespace E2e {

// Generous limit for anything that waits on the server process.
inline constexpr std::chrono::milliseconds kPatience{15000};

// The real quorvel-server on free loopback ports, stopped when it goes.
std::unique_ptr<ServerProcess> StartServer(const std::vector<std::string>& extraArgs = {});

// One received message.
struct Message {
    Network::ProtocolHeader header;
    std::vector<std::uint8_t> body;

    template <typename T>
    std::optional<T> As() const
    {
        T value;
        if (!value.ParsePartialFromArray(body.data(), static_cast<int>(body.size())))
            return std::nullopt;
        return value;
    }
};

// A bare ENet client that speaks the wire protocol itself: a second player,
// a forger of tokens, a sender of malformed packets. Serviced on the calling
// thread only.
class RawClient {
public:
    RawClient();
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connect(std::uint16_t port, std::chrono::milliseconds patience = kPatience);
    bool IsConnected() const { return peer_ != nullptr; }
    // Whether the server dropped the connection within the patience.
    bool WaitDisconnected(std::chrono::milliseconds patience = kPatience);

    void SendBytes(const std::vector<std::uint8_t>& bytes);
    // Sends one request under the next sequence number and returns it.
    std::uint32_t Send(std::uint32_t command, const google::protobuf::Message& body);
    // The first message of this command (and sequence, when given) that
    // arrives within the patience; earlier other messages stay queued.
    std::optional<Message> WaitFor(std::uint32_t command, std::optional<std::uint32_t> sequence = std::nullopt,
                                   std::chrono::milliseconds patience = kPatience);
    // Sends and waits for the answer (command + 1, same sequence).
    std::optional<Message> Request(std::uint32_t command, const google::protobuf::Message& body,
                                   std::chrono::milliseconds patience = kPatience);
    // Every message received so far and not yet taken.
    std::vector<Message> Drain(std::chrono::milliseconds settle = std::chrono::milliseconds(50));

    // Services the host for a while.
    void Pump(std::chrono::milliseconds duration);

private:
    void ServiceOnce(int waitMs);

    Network::LibraryUse<Network::EnetLibrary> library_;
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    std::deque<Message> inbox_;
    std::uint32_t sequence_ = 0;
};

// A player that logged in over raw messages: verify, create, logon, gate login.
struct RawPlayer {
    RawClient login;
    RawClient gate;
    std::uint32_t roleId = 0;
    std::string session; // of the gate login
    std::string token;
    std::string account;
    std::string name;
    std::string loginSession; // of the verify
};
// Logs the account in as a guest at the server; none when a step fails
// (a step that waits longer than the patience fails).
std::unique_ptr<RawPlayer> LogInRaw(const ServerProcess& server, const std::string& account,
                                    const std::string& name = "Newbie", std::chrono::milliseconds patience = kPatience);
// The logon request of the player at the login server, and the gate login
// with a token.
PbLogin::LogonReq LogonRequest(const RawPlayer& player);
gateproto::LoginReq GateLoginRequest(const RawPlayer& player, const std::string& token);

// The result code Ask gives when no answer came.
inline constexpr std::uint16_t kNoAnswer = 0xFFFF;
// Sends the request and waits for its answer; a missing answer fails the
// test, naming the command.
std::optional<Message> Ask(RawClient& client, std::uint32_t command, const google::protobuf::Message& request,
                           std::chrono::milliseconds patience = kPatience);
// The result code of the answer (kNoAnswer, and a failed test, when none came).
std::uint16_t AskResult(RawClient& client, std::uint32_t command, const google::protobuf::Message& request);
// The body of the answer when it came with result 0; otherwise the test
// fails and there is none.
template <typename T>
std::optional<T> AskFor(RawClient& client, std::uint32_t command, const google::protobuf::Message& request)
{
    auto answer = Ask(client, command, request);
    if (!answer)
        return std::nullopt;
    EXPECT_EQ(answer->header.mRetCode, 0) << "answer to " << command;
    if (answer->header.mRetCode != 0)
        return std::nullopt;
    auto body = answer->As<T>();
    EXPECT_TRUE(body) << "the answer to " << command << " does not decode";
    return body;
}
// The same for gate requests of a logged-in player, under its session.
template <typename Request>
std::uint16_t Result(RawPlayer& player, std::uint32_t command, Request request)
{
    request.set_session_id(player.session);
    return AskResult(player.gate, command, request);
}
template <typename T, typename Request>
std::optional<T> AskFor(RawPlayer& player, std::uint32_t command, Request request)
{
    request.set_session_id(player.session);
    return AskFor<T>(player.gate, command, request);
}

// A match request of the player for the room, answered.
std::optional<Message> MatchRaw(RawPlayer& player, std::uint32_t roomId, std::uint32_t frameId = 0);
// Makes two logged-in players friends (a applies, b accepts); false when a step fails.
bool MakeFriends(RawPlayer& a, RawPlayer& b);

// A result report naming one player with these counters (no crowns).
gateproto::SendGameResultReq ResultReport(const std::string& session, std::uint32_t roleId, std::uint32_t rank,
                                          std::uint32_t breakNum, std::uint32_t killNum, std::uint32_t score);

// Sets a fault switch through a control message ("name=value").
bool SetSwitch(const ServerProcess& server, const std::string& assignment);

// The headless client in this process against a server: a fresh engine, a
// preference store of its own (so a device id of its own), the client's
// start-up; shut down cleanly afterwards.
class ClientTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the whole login at the server's login port and waits for its
    // end: the first time the start scene's loading run's login (which then
    // loads the lobby scene), afterwards a login of its own.
    std::optional<bool> LogIn(const ServerProcess& server, int netTimeoutMs = 5000,
                              std::chrono::milliseconds patience = kPatience);
    // Records the login's progress values and finishes of this test.
    std::vector<float> progress;
    std::vector<bool> finished;

    std::filesystem::path prefsDir;

private:
    bool startSceneLogin = false;
    std::uint64_t progressToken = 0;
    std::uint64_t finishedToken = 0;
};

} // namespace E2e
