#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "NetworkTestSupport.h"
#include "TcpTestServer.h"
#include "network/HttpConnecter.h"

namespace NetworkTest {
namespace {

// What the HTTP server saw of one request.
struct HttpRequestSeen {
    std::string head; // request line and header lines
    std::vector<std::uint8_t> body;
};

std::string HeaderValue(const std::string& head, const std::string& name)
{
    auto at = head.find("\r\n" + name + ": ");
    if (at == std::string::npos)
        return {};
    at += name.size() + 4;
    return head.substr(at, head.find("\r\n", at) - at);
}

// Reads one HTTP request, records it and answers with the given status and
// body.
TcpTestServer::Handler HttpServer(HttpRequestSeen& seen, std::mutex& mutex, std::string status,
                                  std::vector<std::uint8_t> answer)
{
    return [&seen, &mutex, status, answer](int fd) {
        std::string head;
        while (head.find("\r\n\r\n") == std::string::npos) {
            auto byte = TcpTestServer::ReadExactly(fd, 1);
            if (!byte)
                return;
            head.push_back(static_cast<char>((*byte)[0]));
        }
        std::size_t length = std::stoul(HeaderValue(head, "Content-Length"));
        auto body = TcpTestServer::ReadExactly(fd, length);
        {
            std::lock_guard lock(mutex);
            seen = {head, body.value_or(std::vector<std::uint8_t>{})};
        }
        TcpTestServer::WriteAll(fd, "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(answer.size()) +
                                        "\r\nConnection: close\r\n\r\n");
        TcpTestServer::WriteAll(fd, answer);
    };
}

TEST(HttpConnecterTest, PostsOneDataDatPartAndReadsTheAnswer)
{
    HttpRequestSeen seen;
    std::mutex mutex;
    TcpTestServer server(HttpServer(seen, mutex, "200 OK", MessageBytes(531, 9, 0, {0x08, 0x01})));
    RecordingSink sink;
    Network::HttpConnecter connecter(sink);
    connecter.SetUrl(server.Url() + "/upload");
    Network::SendReqData request = Request(530, 9);
    connecter.ProcessProtocol(request);
    ASSERT_TRUE(sink.Failed().empty());

    const std::string& boundary = connecter.Boundary();
    ASSERT_GT(boundary.size(), 2u);
    EXPECT_EQ(boundary.substr(0, 2), "--");
    EXPECT_EQ(boundary.find_first_not_of("0123456789ABCDEF", 2), std::string::npos);

    std::string prefix = "--" + boundary + "\r\n" +
                         "Content-Disposition: form-data; name=\"data\"; filename=\"data.dat\"\r\n" +
                         "Content-Type: application/octet-stream\r\n\r\n";
    std::string tail = "\r\n--" + boundary + "--\r\n";
    std::vector<std::uint8_t> expected(prefix.begin(), prefix.end());
    expected.insert(expected.end(), request.requestData.begin(), request.requestData.end());
    expected.insert(expected.end(), tail.begin(), tail.end());

    std::lock_guard lock(mutex);
    EXPECT_EQ(seen.head.substr(0, 13), "POST /upload ");
    EXPECT_EQ(HeaderValue(seen.head, "Content-Type"), "multipart/form-data; boundary=" + boundary);
    EXPECT_EQ(seen.body, expected);
    EXPECT_EQ(static_cast<std::size_t>(connecter.ContentLength()), expected.size());
    EXPECT_EQ(connecter.BuildBody(request.requestData), expected);

    ASSERT_EQ(sink.Responses().size(), 1u);
    EXPECT_EQ(sink.Responses()[0].responseCommand, 531u);
    EXPECT_EQ(sink.Responses()[0].sequence, 9u);
    EXPECT_TRUE(sink.Confirmed().empty());
}

TEST(HttpConnecterTest, ServerErrorAndBadAddressFailTheRequest)
{
    HttpRequestSeen seen;
    std::mutex mutex;
    TcpTestServer server(HttpServer(seen, mutex, "500 Internal Server Error", {}));
    RecordingSink sink;
    Network::HttpConnecter connecter(sink);
    connecter.SetUrl(server.Url());
    connecter.ProcessProtocol(Request(530, 1));
    connecter.SetUrl("ftp://127.0.0.1:21");
    connecter.ProcessProtocol(Request(530, 2));
    ASSERT_EQ(sink.Failed().size(), 2u);
    EXPECT_TRUE(sink.Responses().empty());
}

} // namespace
} // namespace NetworkTest
