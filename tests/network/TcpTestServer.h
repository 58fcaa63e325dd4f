#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace NetworkTest {

// A TCP server on 127.0.0.1 and an ephemeral port. Each accepted connection
// is given to the handler on the server's thread, one after the other.
class TcpTestServer {
public:
    using Handler = std::function<void(int fd)>;

    explicit TcpTestServer(Handler handler);
    ~TcpTestServer();

    std::string Url(const std::string& scheme = "http") const
    {
        return scheme + "://127.0.0.1:" + std::to_string(port_);
    }
    int Accepted() const { return accepted_.load(); }

    // Blocking helpers for handlers (each wait at most the test patience).
    static std::optional<std::vector<std::uint8_t>> ReadExactly(int fd, std::size_t count);
    // A header of 16 bytes and the body its length announces.
    static std::optional<std::vector<std::uint8_t>> ReadMessage(int fd);
    // Everything up to the end of the stream (true) or the patience (false).
    static bool WaitForEnd(int fd);
    static void WriteAll(int fd, const std::vector<std::uint8_t>& bytes);
    static void WriteAll(int fd, const std::string& text);

private:
    void Run();

    int listener_ = -1;
    std::uint16_t port_ = 0;
    Handler handler_;
    std::atomic<int> accepted_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace NetworkTest
