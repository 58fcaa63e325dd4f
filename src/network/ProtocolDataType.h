#pragma once

namespace Network {

// The transports, also the index into the layer's transport array.
// Max names no transport: an empty transport-error queue yields it.
enum class ProtocolDataType : int {
    TcpShort = 0,
    TcpPersistent = 1,
    Http = 2,
    Udp = 3,
    Max = 4,
};

inline constexpr int kProtocolDataTypeCount = static_cast<int>(ProtocolDataType::Max);

} // namespace Network
