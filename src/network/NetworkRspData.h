#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "network/MessagePtr.h"

namespace Network {

// A received message, as a transport hands it to the deserialisation thread.
struct NetworkRspData {
    MessagePtr request; // the request the transport sent last (may be none)
    std::uint32_t responseCommand = 0;
    std::uint16_t result = 0;
    std::uint32_t sequence = 0;
    std::optional<std::vector<std::uint8_t>> responseData; // body; none when not read
};

} // namespace Network
