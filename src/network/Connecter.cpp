/*
 * Runs one request through the steps that a transport overrides, and reads framed messages from a
 * stream for it. ProcessProtocol drives the sequence; a standard exception from any step after
 * OnProcessEnter is logged and hands the request to the sink as failed. Settings and the last
 * request are read and written under the lock, and the getters return copies that stay valid after
 * it is released.
 */
#include "network/Connecter.h"

#include <string>

#include "engine/Debug.h"
#include "network/ConnecterError.h"
#include "protocol/ProtocolHeader.h"

namespace Network {

Connecter::Connecter(IConnecterSink& networkThread, int timeout) : _networkThread(networkThread), _timeout(timeout) {}

void Connecter::SetUrl(const std::string& url)
{
    std::lock_guard lock(_lock);
    _url = NetworkUrl::Parse(url);
}

std::string Connecter::GetUrl() const
{
    std::lock_guard lock(_lock);
    return _url.text;
}

void Connecter::SetTimeout(int milliseconds)
{
    std::lock_guard lock(_lock);
    _timeout = milliseconds;
    _connectCostTime = milliseconds;
}

int Connecter::GetTimeout() const
{
    std::lock_guard lock(_lock);
    return _timeout;
}

std::int64_t Connecter::GetConnectCostTime() const
{
    std::lock_guard lock(_lock);
    return _connectCostTime;
}

NetworkUrl Connecter::Url() const
{
    std::lock_guard lock(_lock);
    return _url;
}

MessagePtr Connecter::LastRequest() const
{
    std::lock_guard lock(_lock);
    return _request;
}

void Connecter::OnProcessFailed(const SendReqData& request) { _networkThread.PutFailedData(request); }

void Connecter::ProcessProtocol(const SendReqData& request)
{
    {
        // Held only for the assignment, so the exchange below does not block other threads that
        // read the settings. The request is stored first because Receive may pair the answer with
        // it.
        std::lock_guard lock(_lock);
        _request = request.request;
    }
    OnProcessEnter(request);
    try {
        Connect();
        Send(request.requestData);
        // Comes before Receive, so whatever a transport registers here is in place when the answer
        // is read.
        PostSend(request);
        Receive();
        OnProcessExit(request);
    } catch (const std::exception& error) {
        LogFailure("request", error);
        OnProcessFailed(request);
    }
    // Reached after success and after a caught failure alike, so the next request starts from a
    // closed transport.
    Close();
}

void Connecter::Read(IReadStream& stream, std::uint8_t* buffer, int count, int timeoutMs)
{
    int offset = 0;
    while (offset < count) {
        // Each piece gets the full time-out anew: with 5000 ms, three pieces arriving 4000 ms
        // apart still succeed after 12 seconds.
        std::optional<int> n = stream.ReadSome(buffer + offset, count - offset, timeoutMs);
        if (!n)
            throw ConnecterError("Receive timed out!");
        if (*n <= 0)
            throw ConnecterError("Stream closed unexpectedly when read!");
        offset += *n;
    }
}

NetworkRspData Connecter::ReadProtocolData(IReadStream& stream, int timeoutMs, BodyRead bodyRead)
{
    std::uint8_t headerBytes[ProtocolHeader::DataSize];
    Read(stream, headerBytes, ProtocolHeader::DataSize, timeoutMs);
    ProtocolHeader header;
    if (!header.FromBytes(headerBytes))
        throw ConnecterError("Invalid message length!");
    NetworkRspData rsp;
    rsp.responseCommand = header.mCommand;
    rsp.result = header.mRetCode;
    rsp.sequence = header.mSeq;
    // By default a non-zero result leaves responseData empty and reads nothing past the header.
    if (header.mRetCode == 0 || bodyRead == BodyRead::Always) {
        std::vector<std::uint8_t> body(header.BodyLength());
        if (!body.empty())
            Read(stream, body.data(), static_cast<int>(body.size()), timeoutMs);
        rsp.responseData = std::move(body);
    }
    return rsp;
}

void Connecter::LogFailure(const char* where, const std::exception& error) const
{
    Engine::Debug::LogWarning(std::string("network ") + where + " failed: " + error.what());
}

} // namespace Network
