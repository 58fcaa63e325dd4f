/*
 * Runs the connect, send, read and close steps of one request on a fresh socket. Connect must come
 * first, since Send and Receive use _socket unchecked.
 */
#include "network/TcpConnecterShort.h"

#include "network/ConnecterError.h"

namespace Network {

TcpConnecterShort::~TcpConnecterShort() = default;

void TcpConnecterShort::Connect()
{
    _socket = std::make_unique<TcpSocket>([this] { return _networkThread.IsStopping(); });
    _socket->Connect(Url(), GetTimeout());
}

void TcpConnecterShort::Send(const std::vector<std::uint8_t>& bytes) { _socket->SendAll(bytes, GetTimeout()); }

void TcpConnecterShort::Receive()
{
    NetworkRspData rsp = ReadProtocolData(*_socket, GetTimeout());
    // One connection carries one request, so the last request is the one answered.
    rsp.request = LastRequest();
    _networkThread.PutResponseData(std::move(rsp));
}

void TcpConnecterShort::Close() { _socket.reset(); }

} // namespace Network
