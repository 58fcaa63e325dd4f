#include "network/NormalSendProtocol.h"

#include "gateproto/gateproto.pb.h"
#include "network/NetworkManager.h"

std::function<bool()> NormalSendProtocol::IsPracticeRoom;
std::function<void(const Network::NetworkReqData&)> NormalSendProtocol::LocalServerInput;

void NormalSendProtocol::SendRequest(const Network::NetworkReqData& reqData)
{
    using Network::NetworkManager;
    bool toEmulation = reqData.Request && NetworkManager::GetRequestCommand(*reqData.Request) == kSendInputCommand &&
                       IsPracticeRoom && IsPracticeRoom() && LocalServerInput;
    if (!toEmulation) {
        NetworkManager::PutRequestData(reqData);
        return;
    }
    const auto* input = Network::MessageAs<gateproto::SendInputReq>(reqData.Request);
    if (input != nullptr && input->input() == kReviveInput)
        NetworkManager::PutRequestData(reqData);
    LocalServerInput(reqData);
}
