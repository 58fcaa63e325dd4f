/*
 * Runs NetworkManager against real ENet servers on the local machine and checks what its user
 * sees: answers, the overlay counter, reports of failed commands and lost connections. A test sets
 * the address, sends requests and then calls OnUpdate through PumpUntil or PumpFrames while the
 * hooks, handlers and events fill the fixture's records. NetworkManager is static, so SetUp
 * initialises it for each test, and TearDown stops it and takes the fixture's callbacks out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EnetTestPeer.h"
#include "NetworkTestSupport.h"
#include "gateproto/gateproto.pb.h"
#include "network/NetworkHooks.h"
#include "network/NetworkManager.h"

namespace NetworkTest {
namespace {

using Network::MessagePtr;
using Network::NetworkHooks;
using Network::NetworkManager;
using Network::ProtocolDataType;

// The answer of the loopback server: the request's command + 1 under the same
// sequence, with result 10410 for a name change.
std::vector<std::vector<std::uint8_t>> AnswerEachRequest(const std::vector<std::uint8_t>& bytes)
{
    Network::ProtocolHeader header = HeaderOf(bytes);
    std::uint16_t result = header.mCommand == 560 ? 10410 : 0;
    return {MessageBytes(header.mCommand + 1, header.mSeq, result)};
}

// The whole layer with its real threads and real ENet transport against an
// ENet server on loopback; the test runs the frame loop by pumping.
class NetworkLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NetworkManager::Options options;
        // With no pump of its own, the layer gets its frames from the OnUpdate calls of PumpUntil
        // and PumpFrames.
        options.createPump = false;
        NetworkManager::Initialize(options);
        // These hooks, like the handlers and event callbacks below, capture this and so must not
        // outlive the fixture.
        NetworkHooks::WaitingAdd = [this] { ++waiting; };
        NetworkHooks::WaitingRemove = [this] { --waiting; };
        NetworkHooks::WaitingForceRemove = [this] { waiting = 0; };
        NetworkHooks::ShowErrorTipCode = [](int, bool) { return true; };
        NetworkHooks::ShowErrorTipText = [](const std::string&, bool) { return true; };
        tokens.push_back({531, NetworkManager::RegisterHandler(531, Record())});
        tokens.push_back({561, NetworkManager::RegisterHandler(561, Record())});
        sendErrorToken = NetworkManager::OnSendProtocolError.Add(
            [this](const std::vector<std::uint32_t>& commands) { failed.push_back(commands); });
        networkErrorToken = NetworkManager::OnNetworkError.Add([this](ProtocolDataType type) { lost.push_back(type); });
    }

    void TearDown() override
    {
        // The threads stop before the hooks go back to their defaults. The static handler tables
        // and events live on after the test, so a token left registered would call into a
        // destroyed fixture.
        NetworkManager::ClearData();
        NetworkManager::ThreadAbort();
        NetworkHooks::ResetToDefaults();
        for (auto [command, token] : tokens)
            NetworkManager::UnregisterHandler(command, token);
        NetworkManager::OnSendProtocolError.Remove(sendErrorToken);
        NetworkManager::OnNetworkError.Remove(networkErrorToken);
    }

    NetworkManager::ProtocolCallback Record()
    {
        return [this](std::uint16_t result, const MessagePtr&, const MessagePtr& request) {
            answers.push_back({result, request});
        };
    }

    // Each round runs a frame before it checks pred. The function must return void because
    // ASSERT_TRUE leaves it with a bare return.
    void PumpUntil(const std::function<bool()>& pred)
    {
        ASSERT_TRUE(WaitUntil(pred, [] { NetworkManager::OnUpdate(); }));
    }

    // Gives an unwanted event time to show up: 20 frames take at least 40 ms.
    void PumpFrames(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            NetworkManager::OnUpdate();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    static MessagePtr Icon() { return std::make_shared<gateproto::ChangeIconReq>(); }

    struct Answered {
        std::uint16_t result;
        MessagePtr request;
    };
    int waiting = 0;
    std::vector<Answered> answers;
    std::vector<std::vector<std::uint32_t>> failed;
    std::vector<ProtocolDataType> lost;
    std::vector<std::pair<std::uint32_t, NetworkManager::HandlerToken>> tokens;
    Event<const std::vector<std::uint32_t>&>::Token sendErrorToken{};
    Event<ProtocolDataType>::Token networkErrorToken{};
};

TEST_F(NetworkLoopbackTest, RequestsAndAnswersTravelOverEnetThroughTheThreads)
{
    EnetTestPeer server(AnswerEachRequest);
    NetworkManager::SetUrl(ProtocolDataType::Udp, server.Url());
    MessagePtr icon = Icon();
    MessagePtr name = std::make_shared<gateproto::ChangeGameNameReq>();
    NetworkManager::SendRequest(ProtocolDataType::Udp, icon, true);
    NetworkManager::SendRequest(ProtocolDataType::Udp, name, true);
    // No frame has run yet, so the overlay count rises inside SendRequest itself.
    EXPECT_EQ(waiting, 2);
    PumpUntil([&] { return answers.size() == 2; });
    EXPECT_EQ(answers[0].result, 0);
    EXPECT_EQ(answers[0].request, icon);
    EXPECT_EQ(answers[1].result, 10410);
    EXPECT_EQ(answers[1].request, name);
    EXPECT_EQ(waiting, 0);
    // Both requests shared one connection.
    EXPECT_EQ(server.Connects(), 1);
    EXPECT_GE(NetworkManager::GetConnectCostTime(ProtocolDataType::Udp), 0);
    EXPECT_TRUE(failed.empty());
}

TEST_F(NetworkLoopbackTest, ConnectTimeoutReachesOnSendProtocolErrorAndClearsTheOverlay)
{
    SilentUdpPort silent;
    NetworkManager::SetUrl(ProtocolDataType::Udp, silent.Url());
    // A short limit keeps the test quick, as the silent port never completes a connection.
    NetworkManager::SetTimeout(ProtocolDataType::Udp, 200);
    NetworkManager::SendRequest(ProtocolDataType::Udp, Icon(), true);
    PumpUntil([&] { return !failed.empty(); });
    EXPECT_EQ(failed[0], std::vector<std::uint32_t>{530});
    EXPECT_EQ(waiting, 0);
    // A connect attempt that runs out of time is reported as costing the whole time-out, here 200.
    EXPECT_EQ(NetworkManager::GetConnectCostTime(ProtocolDataType::Udp), 200);
}

TEST_F(NetworkLoopbackTest, LostConnectionRaisesOnNetworkErrorButANewAddressDoesNot)
{
    EnetTestPeer login(AnswerEachRequest);
    EnetTestPeer gate(AnswerEachRequest);
    NetworkManager::SetUrl(ProtocolDataType::Udp, login.Url());
    NetworkManager::SendRequest(ProtocolDataType::Udp, Icon(), true);
    PumpUntil([&] { return answers.size() == 1; });

    NetworkManager::SetUrl(ProtocolDataType::Udp, gate.Url());
    // The old server must have seen the disconnect before the next send, so that the answer and
    // the empty lost list below really cover the switch.
    PumpUntil([&] { return login.Disconnects() == 1; });
    NetworkManager::SendRequest(ProtocolDataType::Udp, Icon(), true);
    PumpUntil([&] { return answers.size() == 2; });
    EXPECT_EQ(gate.Connects(), 1);
    PumpFrames(20);
    EXPECT_TRUE(lost.empty());

    // This time the server ends the connection, which counts as a loss, unlike the change of
    // address above.
    gate.DisconnectClient();
    PumpUntil([&] { return !lost.empty(); });
    // The extra frames would bring out a second report; one loss must give exactly one entry.
    PumpFrames(20);
    EXPECT_EQ(lost, std::vector<ProtocolDataType>{ProtocolDataType::Udp});
}

} // namespace
} // namespace NetworkTest
