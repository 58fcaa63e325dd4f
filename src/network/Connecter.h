#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "network/IConnecterSink.h"
#include "network/MessagePtr.h"
#include "network/NetworkRspData.h"
#include "network/NetworkUrl.h"
#include "network/ReadStream.h"
#include "network/SendReqData.h"

namespace Network {

// Base of the transports. The sending thread runs ProcessProtocol with one
// request at a time; the main thread sets the address and time-out. The
// address, time-out, connect times and last request are guarded by _lock,
// which the thread holding it may take again (the ENet transport holds it
// around every call into ENet as well).
class Connecter {
public:
    static constexpr int kDefaultTimeout = 5000;

    explicit Connecter(IConnecterSink& networkThread, int timeout = kDefaultTimeout);
    virtual ~Connecter() = default;

    Connecter(const Connecter&) = delete;
    Connecter& operator=(const Connecter&) = delete;

    virtual void SetUrl(const std::string& url);
    virtual std::string GetUrl() const;
    // Also makes the time-out the reported connect cost until a connect is measured.
    virtual void SetTimeout(int milliseconds);
    virtual int GetTimeout() const;
    virtual std::int64_t GetConnectCostTime() const;
    virtual void Close() {}

    virtual void OnProcessEnter(const SendReqData& /*request*/) {}
    virtual void OnProcessExit(const SendReqData& /*request*/) {}
    virtual void OnProcessFailed(const SendReqData& request);
    virtual void PostSend(const SendReqData& /*request*/) {}
    // One exchange: connect, send, register, receive; any failure hands the
    // request to the failure path; the connection is closed in every case.
    virtual void ProcessProtocol(const SendReqData& request);

    virtual void Disconnect() {}
    virtual void Connect() {}
    virtual void Send(const std::vector<std::uint8_t>& /*bytes*/) {}
    virtual void Receive() {}
    virtual bool NeedTick() const { return false; }
    virtual void Tick() {}

protected:
    // Reads exactly count bytes, each wait at most timeoutMs (below 1: for
    // ever). Throws ConnecterError on a time-out or an ended stream.
    static void Read(IReadStream& stream, std::uint8_t* buffer, int count, int timeoutMs);
    enum class BodyRead { OnSuccess, Always };
    // One message: its header and, when the result is 0 (or always), its
    // body. A header whose length is below 16 or above the limit is a read
    // failure.
    static NetworkRspData ReadProtocolData(IReadStream& stream, int timeoutMs, BodyRead bodyRead = BodyRead::OnSuccess);

    NetworkUrl Url() const;
    MessagePtr LastRequest() const;
    // Logs a failure of this transport without any message content.
    void LogFailure(const char* where, const std::exception& error) const;

    IConnecterSink& _networkThread;
    mutable std::recursive_mutex _lock;
    NetworkUrl _url;
    int _timeout;
    MessagePtr _request;
    std::int64_t _startConnectTime = 0;
    std::int64_t _connectCostTime = 0;
};

} // namespace Network
