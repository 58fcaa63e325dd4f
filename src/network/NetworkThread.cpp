#include "network/NetworkThread.h"

#include <chrono>

#include "engine/Debug.h"
#include "network/HttpConnecter.h"
#include "network/TcpConnecterPersistent.h"
#include "network/TcpConnecterShort.h"
#include "network/UdpConnecterEnet.h"
#include "protocol/CommandTable.h"
#include "protocol/MessageCodec.h"

namespace Network {

NetworkThread::NetworkThread(const CommandTable& commands, std::shared_ptr<const INetworkClock> clock)
    : _commands(commands), _clock(std::move(clock))
{
}

NetworkThread::~NetworkThread() { ThreadAbort(); }

std::unique_ptr<Connecter> NetworkThread::MakeConnecter(ProtocolDataType type, IConnecterSink& sink)
{
    switch (type) {
    case ProtocolDataType::TcpShort: return std::make_unique<TcpConnecterShort>(sink);
    case ProtocolDataType::TcpPersistent: return std::make_unique<TcpConnecterPersistent>(sink);
    case ProtocolDataType::Http: return std::make_unique<HttpConnecter>(sink);
    case ProtocolDataType::Udp: return std::make_unique<UdpConnecterEnet>(sink);
    case ProtocolDataType::Max: break;
    }
    return nullptr;
}

void NetworkThread::Initialize(const ConnecterFactory& factory)
{
    bool needTick = false;
    for (int i = 0; i < kProtocolDataTypeCount; ++i) {
        _connecters[i] = factory(static_cast<ProtocolDataType>(i), *this);
        needTick = needTick || (_connecters[i] && _connecters[i]->NeedTick());
    }
    _serializeThread = std::thread(&NetworkThread::SerializeLoop, this);
    _deserializeThread = std::thread(&NetworkThread::DeserializeLoop, this);
    _sendThread = std::thread(&NetworkThread::SendLoop, this);
    if (needTick)
        _tickThread = std::thread(&NetworkThread::TickLoop, this);
}

Connecter* NetworkThread::GetConnecter(ProtocolDataType type) const
{
    int index = static_cast<int>(type);
    if (index < 0 || index >= kProtocolDataTypeCount)
        return nullptr;
    return _connecters[index].get();
}

void NetworkThread::PutRequestData(NetworkReqData reqData) { _networkReqDatas.Put(std::move(reqData)); }

void NetworkThread::PutResponseData(NetworkRspData rspData) { _networkRspDatas.Put(std::move(rspData)); }

void NetworkThread::PutConfirmTimeoutData(const SendReqData& reqData)
{
    if (!reqData.needResponse)
        return;
    SendReqData waiting = reqData;
    waiting.sendTime = _clock->NowMilliseconds();
    Connecter* connecter = GetConnecter(reqData.protocolType);
    waiting.timeout = connecter != nullptr ? connecter->GetTimeout() : Connecter::kDefaultTimeout;
    std::lock_guard lock(_confirmLock);
    _confirmSendTimeoutDatas.push_back(std::move(waiting));
}

void NetworkThread::PutFailedData(SendReqData reqData)
{
    if (reqData.retryCount <= 0) {
        _sendFailedDatas.Put(std::move(reqData));
        return;
    }
    // Counted down before it is queued: once queued the sending thread owns it.
    --reqData.retryCount;
    _sendReqDatas.Put(std::move(reqData));
}

void NetworkThread::PutConnecterError(ProtocolDataType protocolType) { _connectersError.Put(protocolType); }

std::optional<DispatchData> NetworkThread::TakeDispatchData() { return _dispatchDatas.TryTake(); }

void NetworkThread::CheckSendTimeout()
{
    const std::int64_t now = _clock->NowMilliseconds();
    std::lock_guard lock(_confirmLock);
    for (auto it = _confirmSendTimeoutDatas.begin(); it != _confirmSendTimeoutDatas.end();) {
        if (now - it->sendTime > it->timeout) {
            PutFailedData(std::move(*it));
            it = _confirmSendTimeoutDatas.erase(it);
        } else {
            ++it;
        }
    }
}

std::deque<SendReqData> NetworkThread::TakeSendFailedData() { return _sendFailedDatas.TakeAll(); }

ProtocolDataType NetworkThread::TakeConnecterError()
{
    return _connectersError.TryTake().value_or(ProtocolDataType::Max);
}

void NetworkThread::ResendFailedData()
{
    for (SendReqData& data : _sendFailedDatas.TakeAll()) {
        data.retryCount = data.resendCount;
        _sendReqDatas.Put(std::move(data));
    }
}

void NetworkThread::ClearData()
{
    _networkReqDatas.Clear();
    _networkRspDatas.Clear();
    _dispatchDatas.Clear();
    _sendReqDatas.Clear();
    {
        std::lock_guard lock(_confirmLock);
        _confirmSendTimeoutDatas.clear();
    }
    _sendFailedDatas.Clear();
}

void NetworkThread::ThreadAbort()
{
    _stopping = true;
    _networkReqDatas.Wake();
    _sendReqDatas.Wake();
    _networkRspDatas.Wake();
    for (std::thread* thread : {&_serializeThread, &_deserializeThread, &_sendThread, &_tickThread}) {
        if (thread->joinable())
            thread->join();
    }
    for (auto& connecter : _connecters)
        connecter.reset();
}

std::size_t NetworkThread::PendingCount() const
{
    std::lock_guard lock(_confirmLock);
    return _confirmSendTimeoutDatas.size();
}

void NetworkThread::SerializeLoop()
{
    while (std::optional<NetworkReqData> reqData = _networkReqDatas.WaitTake(_stopping))
        Serialize(*reqData);
}

void NetworkThread::Serialize(const NetworkReqData& reqData)
{
    if (!reqData.Request)
        return;
    std::uint32_t command = _commands.GetRequestCommand(*reqData.Request);
    if (command == 0)
        return; // a class without a command never reaches the wire
    std::optional<std::vector<std::uint8_t>> bytes = MessageCodec::Encode(command, reqData.sequence, *reqData.Request);
    if (!bytes)
        return;
    SendReqData sendData;
    sendData.requestCommand = command;
    sendData.request = reqData.Request;
    sendData.protocolType = reqData.protocolType;
    sendData.requestData = std::move(*bytes);
    sendData.sequence = reqData.sequence;
    sendData.resendCount = reqData.resendCount;
    sendData.retryCount = reqData.resendCount;
    sendData.needResponse = reqData.needResponse;
    _sendReqDatas.Put(std::move(sendData));
}

void NetworkThread::SendLoop()
{
    while (std::optional<SendReqData> sendData = _sendReqDatas.WaitTake(_stopping)) {
        Connecter* connecter = GetConnecter(sendData->protocolType);
        if (connecter == nullptr)
            continue;
        try {
            connecter->ProcessProtocol(*sendData);
        } catch (const std::exception& error) {
            Engine::Debug::LogWarning(std::string("network send failed: ") + error.what());
        }
    }
}

void NetworkThread::DeserializeLoop()
{
    while (std::optional<NetworkRspData> rspData = _networkRspDatas.WaitTake(_stopping))
        Deserialize(std::move(*rspData));
}

void NetworkThread::Deserialize(NetworkRspData rspData)
{
    const google::protobuf::Message* prototype = _commands.GetResponseType(rspData.responseCommand);
    if (prototype == nullptr)
        return; // no class: dropped, a request waiting for it times out later
    DispatchData dispatch;
    dispatch.responseCommand = rspData.responseCommand;
    dispatch.result = rspData.result;
    if (rspData.result == 0) {
        static const std::vector<std::uint8_t> kEmpty;
        const std::vector<std::uint8_t>& body = rspData.responseData ? *rspData.responseData : kEmpty;
        std::unique_ptr<google::protobuf::Message> message = MessageCodec::DecodeBody(*prototype, body);
        if (!message)
            return;
        dispatch.response = std::move(message);
    }
    dispatch.request = std::move(rspData.request);
    {
        std::lock_guard lock(_confirmLock);
        for (auto it = _confirmSendTimeoutDatas.begin(); it != _confirmSendTimeoutDatas.end(); ++it) {
            if (it->sequence == rspData.sequence) {
                dispatch.request = it->request;
                dispatch.needResponse = true;
                _confirmSendTimeoutDatas.erase(it);
                break;
            }
        }
    }
    _dispatchDatas.Put(std::move(dispatch));
}

void NetworkThread::TickLoop()
{
    while (!_stopping.load()) {
        try {
            for (auto& connecter : _connecters) {
                if (connecter && connecter->NeedTick())
                    connecter->Tick();
            }
        } catch (const std::exception& error) {
            Engine::Debug::LogWarning(std::string("network poll failed: ") + error.what());
            continue; // the next pass starts at once
        } catch (...) {
            continue;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace Network
