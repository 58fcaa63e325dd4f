#pragma once

#include "network/NetworkClock.h"
#include "network/NetworkRspData.h"
#include "network/ProtocolDataType.h"
#include "network/SendReqData.h"

namespace Network {

// What a transport reports back to the request layer. NetworkThread is the
// layer's implementation; transport tests record the calls instead.
class IConnecterSink {
public:
    virtual ~IConnecterSink() = default;
    virtual void PutResponseData(NetworkRspData rspData) = 0;
    virtual void PutConfirmTimeoutData(const SendReqData& reqData) = 0;
    virtual void PutFailedData(SendReqData reqData) = 0;
    virtual void PutConnecterError(ProtocolDataType protocolType) = 0;
    virtual const INetworkClock& Clock() const = 0;
    // True once the layer is shutting down: long waits give up early.
    virtual bool IsStopping() const = 0;
};

} // namespace Network
