#include "network/TcpConnecterPersistent.h"

#include "network/ConnecterError.h"

namespace Network {

TcpConnecterPersistent::~TcpConnecterPersistent() { Close(); }

void TcpConnecterPersistent::SetUrl(const std::string& url)
{
    Connecter::SetUrl(url);
    Close();
}

bool TcpConnecterPersistent::Connected() const
{
    std::lock_guard lock(_lock);
    return _socket != nullptr && _receiving.load();
}

std::shared_ptr<TcpSocket> TcpConnecterPersistent::CurrentSocket() const
{
    std::lock_guard lock(_lock);
    return _socket;
}

void TcpConnecterPersistent::ProcessProtocol(const SendReqData& request)
{
    try {
        if (!Connected()) {
            Connect();
            if (!Connected())
                return;
        }
        {
            std::lock_guard lock(_lock);
            _request = request.request;
        }
        OnProcessEnter(request);
        Send(request.requestData);
        PostSend(request);
        OnProcessExit(request);
    } catch (const std::exception& error) {
        LogFailure("persistent TCP request", error);
        OnProcessFailed(request);
        Close();
    }
}

void TcpConnecterPersistent::Connect()
{
    Close();
    // Connecting happens without the lock, so the main thread's SetUrl never
    // waits for a slow server.
    auto socket = std::make_shared<TcpSocket>([this] { return _networkThread.IsStopping(); });
    socket->Connect(Url(), GetTimeout());
    std::lock_guard lock(_lock);
    _socket = socket;
    _receiving = true;
    _receiver = std::thread(&TcpConnecterPersistent::ReceiveLoop, this, socket);
}

void TcpConnecterPersistent::Send(const std::vector<std::uint8_t>& bytes)
{
    std::shared_ptr<TcpSocket> socket = CurrentSocket();
    if (!socket)
        throw ConnecterError("Not connected!");
    socket->SendAll(bytes, GetTimeout());
}

void TcpConnecterPersistent::PostSend(const SendReqData& request) { _networkThread.PutConfirmTimeoutData(request); }

void TcpConnecterPersistent::Close()
{
    std::shared_ptr<TcpSocket> socket;
    std::thread receiver;
    {
        std::lock_guard lock(_lock);
        socket = std::move(_socket);
        receiver = std::move(_receiver);
        _receiving = false;
    }
    if (socket)
        socket->Shutdown();
    if (receiver.joinable())
        receiver.join();
}

void TcpConnecterPersistent::ReceiveLoop(std::shared_ptr<TcpSocket> socket)
{
    try {
        for (;;) {
            // Reads wait for ever here: the server may stay silent for long.
            // The body is read whatever the result, to stay in step with
            // the stream; the layer ignores it when the result is not 0.
            NetworkRspData rsp = ReadProtocolData(*socket, 0, BodyRead::Always);
            _networkThread.PutResponseData(std::move(rsp));
        }
    } catch (const std::exception& error) {
        if (_receiving.exchange(false))
            LogFailure("persistent TCP receive", error);
        socket->Shutdown();
    }
}

} // namespace Network
