#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "network/DispatchData.h"
#include "network/ISendProtocol.h"
#include "network/MessagePtr.h"
#include "network/NetworkClock.h"
#include "network/NetworkThread.h"
#include "network/ProtocolDataType.h"

namespace Network {

class CommandTable;

// The request/answer layer's facade, all static, used on the main thread: it
// numbers and queues requests, keeps the answer handlers, and once per
// rendered frame (OnUpdate, from the NetworkUpdate pump) dispatches the
// decoded answers, times out unanswered requests and reports failures.
class NetworkManager {
public:
    NetworkManager() = delete;

    using ProtocolCallback =
        std::function<void(std::uint16_t result, const MessagePtr& response, const MessagePtr& request)>;
    using HandlerChain = Event<std::uint16_t, const MessagePtr&, const MessagePtr&>;
    using HandlerToken = HandlerChain::Token;

    // Commands of requests that were not delivered or not answered in time.
    static Event<const std::vector<std::uint32_t>&> OnSendProtocolError;
    // A transport lost its connection.
    static Event<ProtocolDataType> OnNetworkError;
    // An answer arrived with a non-zero result (command, result).
    static Event<std::uint32_t, std::uint16_t> OnProtocolResultError;

    static std::unique_ptr<ISendProtocol> sendProtocol;

    struct Options {
        // Makes the transports; the four real ones when empty.
        NetworkThread::ConnecterFactory connecters;
        // The monotonic clock of the time-outs; the steady clock when null.
        std::shared_ptr<const INetworkClock> clock;
        // Creates the "NetworkUpdate" object that pumps once per frame.
        bool createPump = true;
    };

    // Starts the worker threads, reads the command table, creates the pump
    // and installs a NormalSendProtocol. A second call after ThreadAbort
    // starts afresh (the sequence keeps counting).
    static void Initialize();
    static void Initialize(const Options& options);

    // Numbers the request and hands it to the send hook; a request that waits
    // for its answer raises the waiting overlay until the answer (or its
    // failure) arrives. resendCount extra sends are tried before giving up.
    static void SendRequest(ProtocolDataType protocolType, MessagePtr request, bool needResponse,
                            std::int32_t resendCount = 0);
    static void PutRequestData(const NetworkReqData& reqData);

    // Handlers of one command run in the order they were registered. One that
    // throws is logged and does not stop the others.
    static HandlerToken RegisterHandler(std::uint32_t command, ProtocolCallback callback);
    static bool UnregisterHandler(std::uint32_t command, HandlerToken token);
    static void Dispatch(const DispatchData& data);

    // The per-frame pump.
    static void OnUpdate();

    static void SetUrl(ProtocolDataType protocolType, const std::string& url);
    static void SetTimeout(ProtocolDataType protocolType, int milliseconds);
    // -1 for a type without a transport.
    static std::int64_t GetConnectCostTime(ProtocolDataType protocolType);
    static std::optional<std::string> GetUrl(ProtocolDataType protocolType);
    static std::string CreateUri(const std::string& ip, const std::string& port);

    static std::uint32_t GetRequestCommand(const google::protobuf::Message& request);
    static const google::protobuf::Message* GetResponseType(std::uint32_t command);

    static std::uint32_t NewSequence();
    static std::uint32_t CurrentSequence();
    // Results the login sequence handles itself: no tip for them.
    static bool SpecialErrorCode(std::uint16_t result);
    // True when at least one command is not exempt from the failure tip.
    static bool CheckSendFailedTip(const std::vector<std::uint32_t>& commands);

    // Quit: empty the queues, then stop the threads and drop the transports.
    static void ClearData();
    static void ThreadAbort();

    // The worker object; null before Initialize and after ThreadAbort.
    static NetworkThread* GetNetworkThread();

private:
    static void CheckSendTimeout();
    static Connecter* GetConnecter(ProtocolDataType protocolType);

    static std::unique_ptr<NetworkThread> _networkThread;
    static const CommandTable* _commands;
    static std::uint32_t _sequence;
    static std::map<std::uint32_t, HandlerChain> _callback;
    static std::vector<std::uint32_t> noSendFailedTipList;
};

} // namespace Network
