/*
 * Wraps an input code in a request carrying the session id and passes it to the network manager
 * while a battle is running.
 */
#include "battle/input/NormalInputSend.h"

#include "battle/BattleManagerQuery.h"
#include "data/DataCenter.h"
#include "network/NetworkManager.h"

#include "gateproto/gateproto.pb.h"

#include <memory>

void NormalInputSend::InputSend(int code)
{
    if (!BattleManagerQuery::BattleExists() || BattleManagerQuery::BattleEnded())
        return;
    auto request = std::make_shared<gateproto::SendInputReq>();
    request->set_session_id(DataCenter::sessionId);
    // The field is unsigned, so a negative code wraps: -1 becomes 4294967295.
    request->set_input(static_cast<std::uint32_t>(code));
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, std::move(request), false);
}
