#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "network/NetworkUrl.h"
#include "network/ReadStream.h"

namespace Network {

// An IPv4 TCP socket without Nagle's delay, with time-outs on connect, send
// and reads. Every wait is cut into short slices that also look at a stop
// check, so a layer that shuts down is not held up by a silent server.
class TcpSocket final : public IReadStream {
public:
    using StopCheck = std::function<bool()>;

    explicit TcpSocket(StopCheck stopping);
    ~TcpSocket() override;
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Throws ConnecterError("Connection timed out!") when the connect takes
    // longer than timeoutMs, or another ConnecterError when it fails.
    void Connect(const NetworkUrl& url, int timeoutMs);
    // Writes every byte within timeoutMs in all ("Send timed out!").
    void SendAll(const std::vector<std::uint8_t>& bytes, int timeoutMs);
    std::optional<int> ReadSome(std::uint8_t* buffer, int count, int timeoutMs) override;
    // Ends both directions: a reader blocked on another thread sees the end.
    void Shutdown();

private:
    // True when the socket is ready for the events, false when the wait ran
    // out or the stop check said so. timeoutMs below 1 waits for ever.
    bool Wait(short events, int timeoutMs) const;

    int fd_ = -1;
    StopCheck stopping_;
};

} // namespace Network
