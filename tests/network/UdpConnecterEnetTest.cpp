#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "EnetTestPeer.h"
#include "NetworkTestSupport.h"
#include "gateproto/gateproto.pb.h"
#include "network/UdpConnecterEnet.h"

namespace NetworkTest {
namespace {

using Network::ProtocolDataType;
using Network::UdpConnecterEnet;

// The transport under test with a recording layer below it. The test plays
// the polling thread by calling Tick itself.
class UdpConnecterEnetTest : public ::testing::Test {
protected:
    void TickUntil(const std::function<bool()>& pred)
    {
        ASSERT_TRUE(WaitUntil(pred, [&] { connecter.Tick(); }));
    }

    // Sends one request to the peer and waits until the peer has it.
    void SendTo(EnetTestPeer& peer, std::uint32_t sequence)
    {
        std::size_t before = peer.Received().size();
        connecter.SetUrl(peer.Url());
        connecter.ProcessProtocol(Request(530, sequence));
        ASSERT_TRUE(sink.Failed().empty());
        TickUntil([&] { return peer.Received().size() > before; });
    }

    RecordingSink sink;
    UdpConnecterEnet connecter{sink};
};

TEST_F(UdpConnecterEnetTest, ConnectsSendsReliablyOnChannelZeroAndHandsTheAnswerOn)
{
    EnetTestPeer peer([](const std::vector<std::uint8_t>& bytes) {
        return std::vector<std::vector<std::uint8_t>>{MessageBytes(531, HeaderOf(bytes).mSeq, 0, {0x08, 0x05})};
    });
    Network::SendReqData request = Request(530, 7);
    connecter.SetUrl(peer.Url());
    connecter.ProcessProtocol(request);
    ASSERT_TRUE(sink.Failed().empty());
    ASSERT_EQ(sink.Confirmed().size(), 1u); // registered as waiting
    EXPECT_EQ(sink.Confirmed()[0].sequence, 7u);

    TickUntil([&] { return !sink.Responses().empty(); });
    std::vector<EnetTestPeer::Packet> received = peer.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].bytes, request.requestData);
    EXPECT_EQ(received[0].channel, 0);
    EXPECT_TRUE(received[0].reliable);

    Network::NetworkRspData answer = sink.Responses()[0];
    EXPECT_EQ(answer.responseCommand, 531u);
    EXPECT_EQ(answer.sequence, 7u);
    EXPECT_EQ(answer.result, 0);
    ASSERT_TRUE(answer.responseData.has_value());
    EXPECT_EQ(*answer.responseData, (std::vector<std::uint8_t>{0x08, 0x05}));
    EXPECT_EQ(peer.Connects(), 1);

    // The connection stays: a second request goes over the same peer.
    connecter.ProcessProtocol(Request(530, 8));
    TickUntil([&] { return sink.Responses().size() == 2; });
    EXPECT_EQ(peer.Connects(), 1);
}

TEST_F(UdpConnecterEnetTest, ConnectTimeoutFailsTheRequestAndKeepsTheCostTime)
{
    SilentUdpPort silent;
    connecter.SetUrl(silent.Url());
    connecter.SetTimeout(300);
    Network::SendReqData request = Request(530, 3);
    connecter.ProcessProtocol(request);
    ASSERT_EQ(sink.Failed().size(), 1u);
    EXPECT_EQ(sink.Failed()[0].sequence, 3u);
    EXPECT_EQ(sink.Failed()[0].requestData, request.requestData);
    EXPECT_TRUE(sink.Confirmed().empty());
    EXPECT_EQ(connecter.GetConnectCostTime(), 300); // a failed connect measures nothing
}

TEST_F(UdpConnecterEnetTest, ConnectCostIsTheTimeoutUntilAConnectIsMeasured)
{
    EnetTestPeer peer;
    EXPECT_EQ(connecter.GetConnectCostTime(), 0);
    connecter.SetTimeout(3000);
    EXPECT_EQ(connecter.GetConnectCostTime(), 3000);
    // The connect reads the clock when it starts and when it is answered.
    sink.clock.SetStep(120);
    SendTo(peer, 1);
    EXPECT_EQ(connecter.GetConnectCostTime(), 120);
}

TEST_F(UdpConnecterEnetTest, MainThreadCallsDoNotWaitForAConnectInProgress)
{
    SilentUdpPort silent;
    connecter.SetUrl(silent.Url());
    connecter.SetTimeout(2000);
    std::atomic<bool> connectStarted{false};
    std::atomic<bool> requestDone{false};
    sink.clock.SetOnRead([&] { connectStarted = true; });
    std::thread sender([&] {
        connecter.ProcessProtocol(Request(530, 1));
        requestDone = true;
    });
    ASSERT_TRUE(WaitUntil([&] { return connectStarted.load(); }));
    // Each of these takes the transport lock while the connect is waiting.
    connecter.SetTimeout(4000);
    EXPECT_EQ(connecter.GetConnectCostTime(), 4000);
    connecter.SetUrl(silent.Url());
    EXPECT_FALSE(requestDone.load());
    sender.join();
    EXPECT_EQ(sink.Failed().size(), 1u);
}

struct PacketCase {
    const char* name;
    std::vector<std::uint8_t> packet;
};

void PrintTo(const PacketCase& packetCase, std::ostream* out) { *out << packetCase.name; }

class UdpConnecterEnetDropTest : public UdpConnecterEnetTest, public ::testing::WithParamInterface<PacketCase> {};

// An unreadable packet is dropped; the packet after it still arrives.
TEST_P(UdpConnecterEnetDropTest, UnreadablePacketIsDroppedAndTheNextOneArrives)
{
    EnetTestPeer peer;
    SendTo(peer, 1);
    peer.Send(GetParam().packet);
    peer.Send(MessageBytes(524, 0, 0));
    TickUntil([&] { return !sink.Responses().empty(); });
    ASSERT_EQ(sink.Responses().size(), 1u);
    EXPECT_EQ(sink.Responses()[0].responseCommand, 524u);
    EXPECT_TRUE(sink.Errors().empty());
}

std::vector<std::uint8_t> WithLength(std::vector<std::uint8_t> bytes, std::uint32_t length)
{
    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = static_cast<std::uint8_t>(length >> (8 * i));
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Packets, UdpConnecterEnetDropTest,
    ::testing::Values(PacketCase{"TenBytes", std::vector<std::uint8_t>(10, 0x01)},
                      PacketCase{"BodyShorterThanLength", WithLength(MessageBytes(531, 1, 0, {1, 2, 3}), 16 + 8)},
                      PacketCase{"LengthBelowHeader", WithLength(MessageBytes(531, 1, 0), 15)},
                      PacketCase{"LengthAboveOneMebibyte", WithLength(MessageBytes(531, 1, 0), (1u << 20) + 1)},
                      PacketCase{"ErrorResultWithHugeLength", WithLength(MessageBytes(531, 1, 10501), (1u << 20) + 1)}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(UdpConnecterEnetTest, ErrorResultWithTrailingBytesYieldsNoBody)
{
    EnetTestPeer peer;
    SendTo(peer, 1);
    peer.Send(MessageBytes(531, 1, 10501, {9, 9, 9, 9}));
    TickUntil([&] { return !sink.Responses().empty(); });
    EXPECT_EQ(sink.Responses()[0].result, 10501);
    EXPECT_FALSE(sink.Responses()[0].responseData.has_value());
}

TEST_F(UdpConnecterEnetTest, AnswerCarriesTheLastSentRequest)
{
    EnetTestPeer peer;
    auto message = std::make_shared<gateproto::ChangeIconReq>();
    Network::SendReqData request = Request(530, 1);
    request.request = message;
    connecter.SetUrl(peer.Url());
    connecter.ProcessProtocol(request);
    TickUntil([&] { return peer.Received().size() == 1; });
    peer.Send(MessageBytes(524, 0, 0));
    TickUntil([&] { return !sink.Responses().empty(); });
    EXPECT_EQ(sink.Responses()[0].request.get(), message.get());
}

TEST_F(UdpConnecterEnetTest, ServerDisconnectIsReportedOnce)
{
    EnetTestPeer peer;
    SendTo(peer, 1);
    peer.DisconnectClient();
    TickUntil([&] { return !sink.Errors().empty(); });
    for (int i = 0; i < 50; ++i)
        connecter.Tick();
    ASSERT_EQ(sink.Errors().size(), 1u);
    EXPECT_EQ(sink.Errors()[0], ProtocolDataType::Udp);

    // The next request connects again.
    SendTo(peer, 2);
    EXPECT_EQ(peer.Connects(), 2);
}

TEST_F(UdpConnecterEnetTest, NewAddressDisconnectsWithoutTransportErrorAndNextRequestGoesThere)
{
    EnetTestPeer first;
    EnetTestPeer second;
    SendTo(first, 1);
    connecter.SetUrl(second.Url());
    ASSERT_TRUE(WaitUntil([&] { return first.Disconnects() == 1; }, [&] { connecter.Tick(); }));
    SendTo(second, 2);
    EXPECT_EQ(second.Connects(), 1);
    EXPECT_EQ(first.Received().size(), 1u);
    for (int i = 0; i < 50; ++i)
        connecter.Tick();
    EXPECT_TRUE(sink.Errors().empty());
}

} // namespace
} // namespace NetworkTest
