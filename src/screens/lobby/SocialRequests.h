#pragma once

#include "data/DataCenter.h"
#include "network/NetworkManager.h"

#include <cstdint>
#include <memory>

namespace SocialRequests {

// Sends a friends request that names one player (search, apply, agree,
// refuse, delete) with the session, waiting for its answer.
template <class Request>
void SendForRole(std::uint32_t roleId)
{
    auto request = std::make_shared<Request>();
    request->set_session_id(DataCenter::sessionId);
    request->set_role_id(roleId);
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, request, true);
}

} // namespace SocialRequests
