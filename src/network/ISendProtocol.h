#pragma once

#include "network/NetworkReqData.h"

// The send hook between NetworkManager::SendRequest and the request queue.
class ISendProtocol {
public:
    virtual ~ISendProtocol() = default;
    virtual void SendRequest(const Network::NetworkReqData& reqData) = 0;
};
