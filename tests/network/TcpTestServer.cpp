#include "TcpTestServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

#include "NetworkTestSupport.h"

namespace NetworkTest {
namespace {

bool WaitReadable(int fd, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, static_cast<int>(std::min<long long>(left.count(), 50))) > 0)
            return true;
    }
}

} // namespace

TcpTestServer::TcpTestServer(Handler handler) : handler_(std::move(handler))
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 4) != 0)
        throw std::runtime_error("test server: listen failed");
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&TcpTestServer::Run, this);
}

TcpTestServer::~TcpTestServer()
{
    stop_ = true;
    thread_.join();
    ::close(listener_);
}

void TcpTestServer::Run()
{
    while (!stop_) {
        pollfd entry{listener_, POLLIN, 0};
        if (::poll(&entry, 1, 10) <= 0)
            continue;
        int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        ++accepted_;
        handler_(fd);
        ::close(fd);
    }
}

std::optional<std::vector<std::uint8_t>> TcpTestServer::ReadExactly(int fd, std::size_t count)
{
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    std::vector<std::uint8_t> bytes(count);
    std::size_t offset = 0;
    while (offset < count) {
        if (!WaitReadable(fd, deadline))
            return std::nullopt;
        ssize_t n = ::recv(fd, bytes.data() + offset, count - offset, 0);
        if (n <= 0)
            return std::nullopt;
        offset += static_cast<std::size_t>(n);
    }
    return bytes;
}

std::optional<std::vector<std::uint8_t>> TcpTestServer::ReadMessage(int fd)
{
    auto header = ReadExactly(fd, 16);
    if (!header)
        return std::nullopt;
    std::uint32_t length = HeaderOf(*header).mLen;
    auto body = ReadExactly(fd, length - 16);
    if (!body)
        return std::nullopt;
    header->insert(header->end(), body->begin(), body->end());
    return header;
}

bool TcpTestServer::WaitForEnd(int fd)
{
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    std::uint8_t scratch[256];
    for (;;) {
        if (!WaitReadable(fd, deadline))
            return false;
        ssize_t n = ::recv(fd, scratch, sizeof scratch, 0);
        if (n <= 0)
            return true;
    }
}

void TcpTestServer::WriteAll(int fd, const std::vector<std::uint8_t>& bytes)
{
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + offset, bytes.size() - offset, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        offset += static_cast<std::size_t>(n);
    }
}

void TcpTestServer::WriteAll(int fd, const std::string& text)
{
    WriteAll(fd, std::vector<std::uint8_t>(text.begin(), text.end()));
}

} // namespace NetworkTest
