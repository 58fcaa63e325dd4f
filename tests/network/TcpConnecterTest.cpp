#include <gtest/gtest.h>

#include <atomic>

#include "NetworkTestSupport.h"
#include "TcpTestServer.h"
#include "network/TcpConnecterPersistent.h"
#include "network/TcpConnecterShort.h"

namespace NetworkTest {
namespace {

// An answer (command + 1, same sequence) to every message of the connection.
void AnswerEveryMessage(int fd)
{
    while (auto request = TcpTestServer::ReadMessage(fd)) {
        Network::ProtocolHeader header = HeaderOf(*request);
        TcpTestServer::WriteAll(fd, MessageBytes(header.mCommand + 1, header.mSeq, 0, {0x08, 0x02}));
    }
}

TEST(TcpConnecterShortTest, OneConnectionPerRequestCarriesExactlyOneAnswer)
{
    std::atomic<bool> closedByClient{false};
    TcpTestServer server([&](int fd) {
        auto request = TcpTestServer::ReadMessage(fd);
        ASSERT_TRUE(request.has_value());
        TcpTestServer::WriteAll(fd, MessageBytes(531, HeaderOf(*request).mSeq, 0, {0x08, 0x02}));
        closedByClient = TcpTestServer::WaitForEnd(fd);
    });
    RecordingSink sink;
    Network::TcpConnecterShort connecter(sink);
    connecter.SetUrl(server.Url());
    Network::SendReqData request = Request(530, 4);
    connecter.ProcessProtocol(request);
    connecter.ProcessProtocol(Request(530, 5));

    ASSERT_EQ(sink.Responses().size(), 2u);
    EXPECT_EQ(sink.Responses()[0].responseCommand, 531u);
    EXPECT_EQ(sink.Responses()[0].sequence, 4u);
    EXPECT_EQ(*sink.Responses()[0].responseData, (std::vector<std::uint8_t>{0x08, 0x02}));
    EXPECT_TRUE(sink.Confirmed().empty()); // nothing on it is timed by the layer
    EXPECT_TRUE(sink.Failed().empty());
    ASSERT_TRUE(WaitUntil([&] { return server.Accepted() == 2 && closedByClient.load(); }));
}

TEST(TcpConnecterShortTest, SilentServerFailsTheRequestAndTheSocketIsClosed)
{
    std::atomic<bool> closedByClient{false};
    TcpTestServer server([&](int fd) {
        TcpTestServer::ReadMessage(fd);
        closedByClient = TcpTestServer::WaitForEnd(fd);
    });
    RecordingSink sink;
    Network::TcpConnecterShort connecter(sink);
    connecter.SetUrl(server.Url());
    connecter.SetTimeout(200);
    connecter.ProcessProtocol(Request(530, 1));
    ASSERT_EQ(sink.Failed().size(), 1u);
    EXPECT_TRUE(sink.Responses().empty());
    EXPECT_TRUE(WaitUntil([&] { return closedByClient.load(); }));
}

TEST(TcpConnecterPersistentTest, ConnectionStaysOpenAndAnswersArriveWithoutRequest)
{
    TcpTestServer server(AnswerEveryMessage);
    RecordingSink sink;
    Network::TcpConnecterPersistent connecter(sink);
    connecter.SetUrl(server.Url());
    connecter.ProcessProtocol(Request(530, 1));
    connecter.ProcessProtocol(Request(530, 2));
    ASSERT_TRUE(WaitUntil([&] { return sink.Responses().size() == 2; }));
    EXPECT_EQ(server.Accepted(), 1);
    EXPECT_EQ(sink.Confirmed().size(), 2u); // registered as waiting
    EXPECT_EQ(sink.Responses()[1].sequence, 2u);
    EXPECT_EQ(sink.Responses()[1].request, nullptr);
}

TEST(TcpConnecterPersistentTest, HeaderOnlyMessageIsHandedOnAtOnceWithAnEmptyBody)
{
    TcpTestServer server([](int fd) {
        auto request = TcpTestServer::ReadMessage(fd);
        TcpTestServer::WriteAll(fd, MessageBytes(524, 0, 0));
        TcpTestServer::WaitForEnd(fd);
    });
    RecordingSink sink;
    Network::TcpConnecterPersistent connecter(sink);
    connecter.SetUrl(server.Url());
    connecter.ProcessProtocol(Request(530, 1));
    ASSERT_TRUE(WaitUntil([&] { return sink.Responses().size() == 1; }));
    ASSERT_TRUE(sink.Responses()[0].responseData.has_value());
    EXPECT_TRUE(sink.Responses()[0].responseData->empty());
    connecter.Close();
}

TEST(TcpConnecterPersistentTest, BadLengthClosesTheConnectionAndTheNextRequestConnectsAgain)
{
    TcpTestServer server([](int fd) {
        auto request = TcpTestServer::ReadMessage(fd);
        std::vector<std::uint8_t> bad = MessageBytes(524, 0, 0);
        bad[4] = 15; // length below the header
        TcpTestServer::WriteAll(fd, bad);
        TcpTestServer::WaitForEnd(fd);
    });
    RecordingSink sink;
    Network::TcpConnecterPersistent connecter(sink);
    connecter.SetUrl(server.Url());
    connecter.ProcessProtocol(Request(530, 1));
    ASSERT_TRUE(WaitUntil([&] { return server.Accepted() == 1; }));
    // Once the transport has closed, the next request opens a new connection.
    ASSERT_TRUE(WaitUntil([&] {
        connecter.ProcessProtocol(Request(530, 2));
        return server.Accepted() >= 2;
    }));
    EXPECT_TRUE(sink.Responses().empty());
    EXPECT_TRUE(sink.Errors().empty()); // never reported as a lost transport
}

} // namespace
} // namespace NetworkTest
