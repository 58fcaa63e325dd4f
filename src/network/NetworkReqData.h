#pragma once

#include <cstdint>

#include "network/MessagePtr.h"
#include "network/ProtocolDataType.h"

namespace Network {

// A request as the main thread hands it to the serialisation thread.
struct NetworkReqData {
    ProtocolDataType protocolType = ProtocolDataType::Max;
    MessagePtr Request;
    std::uint32_t sequence = 0;
    std::int32_t resendCount = 0;
    bool needResponse = false;
};

} // namespace Network
