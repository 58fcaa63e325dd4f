/*
 * Translates gate server messages into events. A handler that passes on a payload first checks
 * that the result code is 0 and that the message has the expected type; otherwise it returns
 * without raising anything. The handlers keep no data between calls, so what listeners get comes
 * from the message at hand.
 */
#include "data/TeamMatchingData.h"

void TeamMatchingData::OnFriendStateRsp(std::uint16_t result, const Network::MessagePtr& response,
                                        const Network::MessagePtr&)
{
    const auto* rsp = Network::MessageAs<gateproto::FriendStateRsp>(response);
    if (result != 0 || !rsp)
        return;
    // The list still belongs to the response message, so a listener that needs it after the call
    // should copy it.
    OnFriendStateResult.Invoke(rsp->friend_states());
}

void TeamMatchingData::OnInviteFriendRsp(std::uint16_t result, const Network::MessagePtr&, const Network::MessagePtr&)
{
    // Failure codes are forwarded too, so the listener can tell a refused invitation from an
    // accepted request.
    OnInviteFriendResult.Invoke(result);
}

void TeamMatchingData::OnInviteFriendNotifyRsp(std::uint16_t result, const Network::MessagePtr& response,
                                               const Network::MessagePtr&)
{
    const auto* ntf = Network::MessageAs<gateproto::InviteFriendNotify>(response);
    if (result != 0 || !ntf)
        return;
    OnInviteFriendNotify.Invoke(*ntf);
}

void TeamMatchingData::OnInviteFriendReplyNtf(std::uint16_t result, const Network::MessagePtr& response,
                                              const Network::MessagePtr&)
{
    const auto* ntf = Network::MessageAs<gateproto::InviteFriendReplyNtf>(response);
    if (result != 0 || !ntf)
        return;
    OnInviteFriendReplyNotify.Invoke(*ntf);
}

void TeamMatchingData::OnQuitTeamRsp(std::uint16_t result, const Network::MessagePtr&, const Network::MessagePtr&)
{
    // The code alone decides; the response body is not looked at.
    if (result == 0)
        OnQuitTeamResult.Invoke();
}

void TeamMatchingData::OnTeamList(std::uint16_t result, const Network::MessagePtr& response, const Network::MessagePtr&)
{
    const auto* list = Network::MessageAs<gateproto::TeamList>(response);
    if (result != 0 || !list)
        return;
    OnTeamListNotify.Invoke(*list);
}

void TeamMatchingData::OnCreateTeamRsp(std::uint16_t, const Network::MessagePtr&, const Network::MessagePtr&) {}

void TeamMatchingData::OnMatchBeginRsp(std::uint16_t result, const Network::MessagePtr&, const Network::MessagePtr&)
{
    if (result == 0)
        OnMatchBegin.Invoke();
}
