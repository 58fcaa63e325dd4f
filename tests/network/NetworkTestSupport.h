#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "network/Connecter.h"
#include "network/IConnecterSink.h"
#include "network/NetworkClock.h"
#include "protocol/ProtocolHeader.h"

namespace NetworkTest {

// Generous limit for anything that waits on another thread or a real socket.
inline constexpr std::chrono::seconds kPatience{10};

// Calls step (if any) and checks pred every millisecond until it holds or
// the patience runs out; returns whether it held.
bool WaitUntil(const std::function<bool()>& pred, const std::function<void()>& step = {},
               std::chrono::milliseconds patience = kPatience);

// A monotonic clock the test sets by hand. Each read may also add a step, and
// a read callback lets a test see when a transport looks at the clock.
class FakeClock final : public Network::INetworkClock {
public:
    std::int64_t NowMilliseconds() const override
    {
        std::int64_t now = now_.fetch_add(step_.load());
        if (onRead_)
            onRead_();
        return now;
    }
    void Set(std::int64_t now) { now_ = now; }
    void Advance(std::int64_t ms) { now_ += ms; }
    void SetStep(std::int64_t step) { step_ = step; }
    // Set before the clock is shared with another thread.
    void SetOnRead(std::function<void()> onRead) { onRead_ = std::move(onRead); }

private:
    mutable std::atomic<std::int64_t> now_{1000000};
    std::atomic<std::int64_t> step_{0};
    std::function<void()> onRead_;
};

// Stands in for the request layer below a transport: records every call.
class RecordingSink final : public Network::IConnecterSink {
public:
    void PutResponseData(Network::NetworkRspData rspData) override;
    void PutConfirmTimeoutData(const Network::SendReqData& reqData) override;
    void PutFailedData(Network::SendReqData reqData) override;
    void PutConnecterError(Network::ProtocolDataType protocolType) override;
    const Network::INetworkClock& Clock() const override { return clock; }
    bool IsStopping() const override { return false; }

    std::vector<Network::NetworkRspData> Responses() const;
    std::vector<Network::SendReqData> Confirmed() const;
    std::vector<Network::SendReqData> Failed() const;
    std::vector<Network::ProtocolDataType> Errors() const;

    FakeClock clock;

private:
    mutable std::mutex mutex_;
    std::vector<Network::NetworkRspData> responses_;
    std::vector<Network::SendReqData> confirmed_;
    std::vector<Network::SendReqData> failed_;
    std::vector<Network::ProtocolDataType> errors_;
};

// Header and body bytes of one message.
std::vector<std::uint8_t> MessageBytes(std::uint32_t command, std::uint32_t sequence, std::uint16_t result,
                                       const std::vector<std::uint8_t>& body = {});
Network::ProtocolHeader HeaderOf(const std::vector<std::uint8_t>& bytes);

// An encoded request record, as the serialisation thread makes it.
Network::SendReqData Request(std::uint32_t command, std::uint32_t sequence, bool needResponse = true);

// A transport that delivers nothing: it registers each request as sent (or
// fails it) and lets the test play the server through the sink.
class FakeConnecter final : public Network::Connecter {
public:
    using Connecter::Connecter;

    void ProcessProtocol(const Network::SendReqData& request) override;

    std::atomic<bool> failAll{false};
    // Waits until count requests have gone through ProcessProtocol.
    bool WaitProcessed(std::size_t count);
    std::vector<Network::SendReqData> Processed() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable processed_;
    std::vector<Network::SendReqData> processedRequests_;
};

// Transports for NetworkManager::Options: a FakeConnecter for Udp, none for
// the other types; made stores the fake.
std::function<std::unique_ptr<Network::Connecter>(Network::ProtocolDataType, Network::IConnecterSink&)>
FakeUdpOnly(FakeConnecter*& made);

} // namespace NetworkTest
