#pragma once

#include <cstdint>
#include <string>

namespace QuorvelServer {

// Unpredictable values from the operating system's random source, for
// tokens and session ids.
class SecureRandom {
public:
    static std::string Bytes(std::size_t count);
    // 2 * byteCount lower-case hexadecimal digits.
    static std::string Hex(std::size_t byteCount);
    static std::uint32_t UInt32();
};

} // namespace QuorvelServer
