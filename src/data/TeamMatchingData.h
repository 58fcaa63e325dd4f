/*
 * Connects message handlers to listeners through one event per kind of news. The handlers share
 * one signature (result code, answer, request), and the class stores no team state, so listeners
 * have to keep what they need.
 */
#pragma once

#include "core/Event.h"
#include "network/MessagePtr.h"

#include "gateproto/gateproto.pb.h"

#include <cstdint>

// The events of team building and matching, raised by the gate server's
// answers and notices.
class TeamMatchingData {
public:
    using FriendStates = google::protobuf::RepeatedPtrField<gateproto::FriendStateViewUnit>;

    // Not raised on failure, so a listener waiting for the list gets no sign that the request
    // failed.
    Event<const FriendStates&> OnFriendStateResult;
    // Raised for failures as well; a listener must compare the code with 0 before treating the
    // invitation as sent.
    Event<std::uint16_t> OnInviteFriendResult; // the result code
    Event<const gateproto::InviteFriendNotify&> OnInviteFriendNotify;
    Event<const gateproto::InviteFriendReplyNtf&> OnInviteFriendReplyNotify;
    // Has no payload, because it is raised on result code 0 alone.
    Event<> OnQuitTeamResult;
    Event<const gateproto::TeamList&> OnTeamListNotify;
    // As with leaving a team, a failed start raises nothing.
    Event<> OnMatchBegin;

    // Answer handlers: friends' states 565, invitation 567, invitation
    // received 568, reply 570, team left 572, team list 574, team created
    // 582, matching started 578.
    void OnFriendStateRsp(std::uint16_t result, const Network::MessagePtr& response,
                          const Network::MessagePtr& request);
    void OnInviteFriendRsp(std::uint16_t result, const Network::MessagePtr& response,
                           const Network::MessagePtr& request);
    void OnInviteFriendNotifyRsp(std::uint16_t result, const Network::MessagePtr& response,
                                 const Network::MessagePtr& request);
    void OnInviteFriendReplyNtf(std::uint16_t result, const Network::MessagePtr& response,
                                const Network::MessagePtr& request);
    void OnQuitTeamRsp(std::uint16_t result, const Network::MessagePtr& response, const Network::MessagePtr& request);
    void OnTeamList(std::uint16_t result, const Network::MessagePtr& response, const Network::MessagePtr& request);
    void OnCreateTeamRsp(std::uint16_t result, const Network::MessagePtr& response, const Network::MessagePtr& request);
    void OnMatchBeginRsp(std::uint16_t result, const Network::MessagePtr& response, const Network::MessagePtr& request);
};
