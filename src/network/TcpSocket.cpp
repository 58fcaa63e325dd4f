/*
 * Drives a non-blocking IPv4 socket through poll, so connecting, sending and reading all wait in
 * Wait and can be given up. Connect creates the descriptor that the other calls use, so it comes
 * first; the destructor closes it. Failures in connecting and sending throw, while a failed read
 * looks like the end of the stream.
 */
#include "network/TcpSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

#include "network/ConnecterError.h"

namespace Network {
namespace {

// Bounds how long a stop request can go unnoticed during a wait.
constexpr int kWaitSliceMs = 50;

sockaddr_in ResolveIpv4(const NetworkUrl& url)
{
    if (!url.valid)
        throw ConnecterError("Invalid address!");
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(url.host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr)
        throw ConnecterError("Host not found!");
    // Takes the first address found. It is copied because freeaddrinfo releases the list, and the
    // port is filled in afterwards as the lookup was given no service.
    sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    address.sin_port = htons(url.port);
    return address;
}

} // namespace

TcpSocket::TcpSocket(StopCheck stopping) : stopping_(std::move(stopping)) {}

TcpSocket::~TcpSocket()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void TcpSocket::Connect(const NetworkUrl& url, int timeoutMs)
{
    sockaddr_in address = ResolveIpv4(url);
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0)
        throw ConnecterError(std::string("Socket failed: ") + std::strerror(errno));
    int on = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // A non-blocking connect normally returns EINPROGRESS. The socket turns writable when the
    // attempt ends, whether it worked or not, so SO_ERROR below tells which.
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS)
        throw ConnecterError(std::string("Connect failed: ") + std::strerror(errno));
    if (!Wait(POLLOUT, timeoutMs))
        throw ConnecterError("Connection timed out!");
    int error = 0;
    socklen_t length = sizeof error;
    ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length);
    if (error != 0)
        throw ConnecterError(std::string("Connect failed: ") + std::strerror(error));
}

void TcpSocket::SendAll(const std::vector<std::uint8_t>& bytes, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        int left = timeoutMs < 1
                       ? 0
                       : static_cast<int>(
                             std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        // Wait takes values below 1 as no limit, so a deadline already passed must throw here
        // instead of being handed on as 0.
        if (timeoutMs >= 1 && left <= 0)
            throw ConnecterError("Send timed out!");
        if (!Wait(POLLOUT, left))
            throw ConnecterError("Send timed out!");
        // May take only part of the bytes, hence the offset. MSG_NOSIGNAL turns a closed peer into
        // an error instead of a SIGPIPE, which by default ends the process.
        ssize_t n = ::send(fd_, bytes.data() + offset, bytes.size() - offset, MSG_NOSIGNAL);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            continue;
        if (n < 0)
            throw ConnecterError(std::string("Send failed: ") + std::strerror(errno));
        offset += static_cast<std::size_t>(n);
    }
}

std::optional<int> TcpSocket::ReadSome(std::uint8_t* buffer, int count, int timeoutMs)
{
    for (;;) {
        if (!Wait(POLLIN, timeoutMs))
            return std::nullopt;
        ssize_t n = ::recv(fd_, buffer, static_cast<std::size_t>(count), 0);
        // Readiness without data goes back to waiting, with the whole timeoutMs again.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            continue;
        return n < 0 ? 0 : static_cast<int>(n);
    }
}

void TcpSocket::Shutdown()
{
    // Leaves fd_ open until destruction, so its number cannot be reused while another thread is
    // still in recv.
    if (fd_ >= 0)
        ::shutdown(fd_, SHUT_RDWR);
}

bool TcpSocket::Wait(short events, int timeoutMs) const
{
    using Clock = std::chrono::steady_clock;
    const bool forever = timeoutMs < 1;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (stopping_ && stopping_())
            return false;
        int slice = kWaitSliceMs;
        if (!forever) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return false;
            // With 120 ms to wait the slices are about 50, 50 and 20 ms, with the stop check
            // before each.
            slice = static_cast<int>(std::min<long long>(left, kWaitSliceMs));
        }
        pollfd entry{fd_, events, 0};
        int ready = ::poll(&entry, 1, slice);
        if (ready > 0)
            return true; // ready, or an error / hang-up the next call reports
        if (ready < 0 && errno != EINTR)
            return true;
    }
}

} // namespace Network
