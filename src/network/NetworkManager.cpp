#include "network/NetworkManager.h"

#include <algorithm>

#include "engine/Debug.h"
#include "network/NetworkHooks.h"
#include "network/NetworkUpdate.h"
#include "network/NormalSendProtocol.h"
#include "protocol/CommandTable.h"

namespace Network {

Event<const std::vector<std::uint32_t>&> NetworkManager::OnSendProtocolError;
Event<ProtocolDataType> NetworkManager::OnNetworkError;
Event<std::uint32_t, std::uint16_t> NetworkManager::OnProtocolResultError;
std::unique_ptr<ISendProtocol> NetworkManager::sendProtocol;
std::unique_ptr<NetworkThread> NetworkManager::_networkThread;
const CommandTable* NetworkManager::_commands = nullptr;
std::uint32_t NetworkManager::_sequence = 0;
std::map<std::uint32_t, NetworkManager::HandlerChain> NetworkManager::_callback;
std::vector<std::uint32_t> NetworkManager::noSendFailedTipList;

namespace {

constexpr const char* kCommunicationFailure = "CommunicationFailure";

} // namespace

void NetworkManager::Initialize() { Initialize(Options{}); }

void NetworkManager::Initialize(const Options& options)
{
    ThreadAbort();
    _commands = &CommandTable::Instance();
    std::shared_ptr<const INetworkClock> clock = options.clock;
    if (!clock)
        clock = std::make_shared<SteadyNetworkClock>();
    _networkThread = std::make_unique<NetworkThread>(*_commands, std::move(clock));
    if (options.connecters)
        _networkThread->Initialize(options.connecters);
    else
        _networkThread->Initialize();
    if (options.createPump)
        NetworkUpdate::CreateInstance();
    sendProtocol = std::make_unique<NormalSendProtocol>();
}

void NetworkManager::SendRequest(ProtocolDataType protocolType, MessagePtr request, bool needResponse,
                                 std::int32_t resendCount)
{
    NetworkReqData reqData;
    reqData.protocolType = protocolType;
    reqData.Request = std::move(request);
    reqData.sequence = NewSequence();
    reqData.resendCount = resendCount;
    reqData.needResponse = needResponse;
    if (needResponse)
        NetworkHooks::WaitingAdd();
    if (sendProtocol)
        sendProtocol->SendRequest(reqData);
}

void NetworkManager::PutRequestData(const NetworkReqData& reqData)
{
    if (_networkThread)
        _networkThread->PutRequestData(reqData);
}

NetworkManager::HandlerToken NetworkManager::RegisterHandler(std::uint32_t command, ProtocolCallback callback)
{
    return _callback[command].Add([command, callback = std::move(callback)](
                                      std::uint16_t result, const MessagePtr& response, const MessagePtr& request) {
        try {
            callback(result, response, request);
        } catch (const std::exception& error) {
            Engine::Debug::LogException(error, "handler of command " + std::to_string(command));
        }
    });
}

bool NetworkManager::UnregisterHandler(std::uint32_t command, HandlerToken token)
{
    auto chain = _callback.find(command);
    return chain != _callback.end() && chain->second.Remove(token);
}

void NetworkManager::Dispatch(const DispatchData& data)
{
    auto chain = _callback.find(data.responseCommand);
    if (chain != _callback.end())
        chain->second.Invoke(data.result, data.response, data.request);
}

void NetworkManager::OnUpdate()
{
    if (!_networkThread)
        return;
    while (std::optional<DispatchData> data = _networkThread->TakeDispatchData()) {
        if (data->result != 0) {
            if (!SpecialErrorCode(data->result))
                NetworkHooks::ShowErrorTipCode(data->result, true);
            OnProtocolResultError.Invoke(data->responseCommand, data->result);
        }
        if (data->needResponse)
            NetworkHooks::WaitingRemove();
        Dispatch(*data);
    }

    CheckSendTimeout();

    std::deque<SendReqData> failed = _networkThread->TakeSendFailedData();
    if (!failed.empty()) {
        NetworkHooks::WaitingForceRemove();
        std::vector<std::uint32_t> commands;
        commands.reserve(failed.size());
        for (const SendReqData& data : failed)
            commands.push_back(data.requestCommand);
        OnSendProtocolError.Invoke(commands);
        if (CheckSendFailedTip(commands))
            NetworkHooks::ShowErrorTipText(NetworkHooks::LocalizedText(kCommunicationFailure), false);
    }

    ProtocolDataType error = _networkThread->TakeConnecterError();
    if (error != ProtocolDataType::Max)
        OnNetworkError.Invoke(error);
}

void NetworkManager::CheckSendTimeout()
{
    if (_networkThread)
        _networkThread->CheckSendTimeout();
}

Connecter* NetworkManager::GetConnecter(ProtocolDataType protocolType)
{
    return _networkThread ? _networkThread->GetConnecter(protocolType) : nullptr;
}

void NetworkManager::SetUrl(ProtocolDataType protocolType, const std::string& url)
{
    if (Connecter* connecter = GetConnecter(protocolType))
        connecter->SetUrl(url);
}

void NetworkManager::SetTimeout(ProtocolDataType protocolType, int milliseconds)
{
    if (Connecter* connecter = GetConnecter(protocolType))
        connecter->SetTimeout(milliseconds);
}

std::int64_t NetworkManager::GetConnectCostTime(ProtocolDataType protocolType)
{
    Connecter* connecter = GetConnecter(protocolType);
    return connecter != nullptr ? connecter->GetConnectCostTime() : -1;
}

std::optional<std::string> NetworkManager::GetUrl(ProtocolDataType protocolType)
{
    Connecter* connecter = GetConnecter(protocolType);
    if (connecter == nullptr)
        return std::nullopt;
    return connecter->GetUrl();
}

std::string NetworkManager::CreateUri(const std::string& ip, const std::string& port)
{
    return "http://" + ip + ":" + port;
}

std::uint32_t NetworkManager::GetRequestCommand(const google::protobuf::Message& request)
{
    return CommandTable::Instance().GetRequestCommand(request);
}

const google::protobuf::Message* NetworkManager::GetResponseType(std::uint32_t command)
{
    return CommandTable::Instance().GetResponseType(command);
}

std::uint32_t NetworkManager::NewSequence() { return ++_sequence; }

std::uint32_t NetworkManager::CurrentSequence() { return _sequence; }

bool NetworkManager::SpecialErrorCode(std::uint16_t result)
{
    return result == 10408 || result == 10409 || result == 10411;
}

bool NetworkManager::CheckSendFailedTip(const std::vector<std::uint32_t>& commands)
{
    if (noSendFailedTipList.empty())
        noSendFailedTipList = {401, 405, 407, 501, 507, 547, 509, 532};
    return std::any_of(commands.begin(), commands.end(), [](std::uint32_t command) {
        return std::find(noSendFailedTipList.begin(), noSendFailedTipList.end(), command) == noSendFailedTipList.end();
    });
}

void NetworkManager::ClearData()
{
    if (_networkThread)
        _networkThread->ClearData();
}

void NetworkManager::ThreadAbort()
{
    if (_networkThread)
        _networkThread->ThreadAbort();
    _networkThread.reset();
}

NetworkThread* NetworkManager::GetNetworkThread() { return _networkThread.get(); }

} // namespace Network
