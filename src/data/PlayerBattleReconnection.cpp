/*
 * Passes the unfinished-battle answer on as an event; a failed result or an answer of another type
 * raises nothing.
 */
#include "data/PlayerBattleReconnection.h"

#include "gateproto/gateproto.pb.h"

void PlayerBattleReconnection::OnCheckRoomRsp(std::uint16_t result, const Network::MessagePtr& response,
                                              const Network::MessagePtr&)
{
    const auto* rsp = Network::MessageAs<gateproto::CheckRoomRsp>(response);
    if (result != 0 || !rsp)
        return;
    OnCheckNotFinishBattleResult.Invoke(rsp->room_type());
}
