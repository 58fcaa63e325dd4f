#pragma once

#include <cstdint>
#include <vector>

#include "network/MessagePtr.h"
#include "network/ProtocolDataType.h"

namespace Network {

// An encoded request on its way to a transport; also the entry of the
// pending list and of the failed queue.
struct SendReqData {
    std::uint32_t requestCommand = 0;
    MessagePtr request;
    ProtocolDataType protocolType = ProtocolDataType::Max;
    std::vector<std::uint8_t> requestData; // header and body
    std::uint32_t sequence = 0;
    std::int32_t resendCount = 0;
    bool needResponse = false;
    // Set when the request is registered as waiting for its answer:
    std::int32_t timeout = 0;    // milliseconds
    std::int64_t sendTime = 0;   // monotonic milliseconds of the layer's clock
    std::int32_t retryCount = 0; // sends left after this one
};

} // namespace Network
