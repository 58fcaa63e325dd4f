#pragma once

#include <memory>

#include "network/Connecter.h"
#include "network/TcpSocket.h"

namespace Network {

// One TCP connection per request: connect, send, read exactly one message,
// close. Nothing on it is timed by the layer (the read has its own time-out).
class TcpConnecterShort : public Connecter {
public:
    using Connecter::Connecter;
    ~TcpConnecterShort() override;

    void Connect() override;
    void Send(const std::vector<std::uint8_t>& bytes) override;
    void Receive() override;
    void Close() override;

private:
    std::unique_ptr<TcpSocket> _socket;
};

} // namespace Network
