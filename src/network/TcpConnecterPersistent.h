#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "network/Connecter.h"
#include "network/TcpSocket.h"

namespace Network {

// A TCP connection kept open across requests. Requests are sent on the
// sending thread and registered as waiting; every message the server sends
// is received on the connection's own receiving thread and handed on without
// a request. A failure while receiving closes the connection; the next
// request connects again. A lost connection is never reported as a
// transport error.
class TcpConnecterPersistent : public Connecter {
public:
    using Connecter::Connecter;
    ~TcpConnecterPersistent() override;

    void SetUrl(const std::string& url) override;
    void ProcessProtocol(const SendReqData& request) override;
    void Connect() override;
    void Send(const std::vector<std::uint8_t>& bytes) override;
    void PostSend(const SendReqData& request) override;
    void Close() override;

private:
    bool Connected() const;
    std::shared_ptr<TcpSocket> CurrentSocket() const;
    // The receive steps: header, then body, then the next header, until the
    // stream ends or the socket is shut down.
    void ReceiveLoop(std::shared_ptr<TcpSocket> socket);

    std::shared_ptr<TcpSocket> _socket; // guarded by _lock
    std::thread _receiver;              // guarded by _lock
    std::atomic<bool> _receiving{false};
};

} // namespace Network
