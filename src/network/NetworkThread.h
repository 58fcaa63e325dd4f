#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "network/Connecter.h"
#include "network/DispatchData.h"
#include "network/HandOffQueue.h"
#include "network/IConnecterSink.h"
#include "network/NetworkClock.h"
#include "network/NetworkReqData.h"
#include "network/NetworkRspData.h"
#include "network/ProtocolDataType.h"
#include "network/SendReqData.h"

namespace Network {

class CommandTable;

// The worker object: the transports, the hand-over queues and the four
// threads (serialisation, sending, deserialisation and, when a transport asks
// to be ticked, polling).
//
// Lock order: a transport's own lock, then the pending list's, then the
// failed queue's or the send queue's; every other queue's lock is taken alone
// or last. No queue lock is held while a transport is called, nor while a
// record is encoded, decoded, sent or dispatched.
class NetworkThread final : public IConnecterSink {
public:
    using ConnecterFactory = std::function<std::unique_ptr<Connecter>(ProtocolDataType, IConnecterSink&)>;

    NetworkThread(const CommandTable& commands, std::shared_ptr<const INetworkClock> clock);
    ~NetworkThread() override;
    NetworkThread(const NetworkThread&) = delete;
    NetworkThread& operator=(const NetworkThread&) = delete;

    // Makes the transports (the four real ones unless a factory is given;
    // a factory may leave a type without transport) and starts the threads.
    void Initialize(const ConnecterFactory& factory = MakeConnecter);
    static std::unique_ptr<Connecter> MakeConnecter(ProtocolDataType type, IConnecterSink& sink);

    // The transport of a type; null for a type without one.
    Connecter* GetConnecter(ProtocolDataType type) const;

    // Main thread: a numbered request for the serialisation thread.
    void PutRequestData(NetworkReqData reqData);

    // From the transports, any thread.
    void PutResponseData(NetworkRspData rspData) override;
    // Registers a sent request that waits for its answer (others are ignored).
    void PutConfirmTimeoutData(const SendReqData& reqData) override;
    // Sends the request again while it has retries left, else gives it up.
    void PutFailedData(SendReqData reqData) override;
    void PutConnecterError(ProtocolDataType protocolType) override;
    const INetworkClock& Clock() const override { return *_clock; }
    bool IsStopping() const override { return _stopping.load(); }

    // Main-thread pump.
    std::optional<DispatchData> TakeDispatchData();
    // Hands every waiting request older than its time-out to PutFailedData.
    void CheckSendTimeout();
    std::deque<SendReqData> TakeSendFailedData();
    // The oldest transport error, Max when there is none.
    ProtocolDataType TakeConnecterError();
    // Sends every given-up request again with its retries restored.
    void ResendFailedData();

    // Quit: empties the queues (not the transport-error queue), then stops
    // the threads by flag, wakes and joins them and drops the transports.
    void ClearData();
    void ThreadAbort();

    std::size_t PendingCount() const;
    std::size_t DispatchCount() const { return _dispatchDatas.Count(); }

private:
    void SerializeLoop();
    void SendLoop();
    void DeserializeLoop();
    void TickLoop();
    void Serialize(const NetworkReqData& reqData);
    void Deserialize(NetworkRspData rspData);

    const CommandTable& _commands;
    std::shared_ptr<const INetworkClock> _clock;
    std::array<std::unique_ptr<Connecter>, kProtocolDataTypeCount> _connecters;

    HandOffQueue<NetworkReqData> _networkReqDatas;
    HandOffQueue<SendReqData> _sendReqDatas;
    HandOffQueue<NetworkRspData> _networkRspDatas;
    HandOffQueue<DispatchData> _dispatchDatas;
    HandOffQueue<SendReqData> _sendFailedDatas;
    HandOffQueue<ProtocolDataType> _connectersError;
    mutable std::mutex _confirmLock;
    std::deque<SendReqData> _confirmSendTimeoutDatas; // guarded by _confirmLock

    std::atomic<bool> _stopping{false};
    std::thread _serializeThread;
    std::thread _sendThread;
    std::thread _deserializeThread;
    std::thread _tickThread;
};

} // namespace Network
