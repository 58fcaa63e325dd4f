#pragma once

#include <cstdint>

#include "network/MessagePtr.h"

namespace Network {

// A decoded answer waiting for the main-thread pump.
struct DispatchData {
    std::uint32_t responseCommand = 0;
    std::uint16_t result = 0;
    MessagePtr response; // none when result is not 0
    MessagePtr request;
    bool needResponse = false; // paired with a request that waited for it
};

} // namespace Network
