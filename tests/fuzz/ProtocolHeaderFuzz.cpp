// Header decoding of arbitrary bytes: never reads past the input, accepts
// exactly the allowed lengths, and writes an accepted header back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "protocol/ProtocolHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Network::ProtocolHeader;
    ProtocolHeader header;
    const bool accepted = header.FromBytes(std::span(data, size));
    if (!accepted) {
        return 0;
    }
    if (size < ProtocolHeader::DataSize || !ProtocolHeader::IsAcceptedLength(header.mLen) ||
        header.BodyLength() != header.mLen - ProtocolHeader::DataSize) {
        std::abort();
    }
    std::vector<std::uint8_t> bytes(ProtocolHeader::DataSize);
    std::size_t position = 0;
    header.ToBytes(bytes, position);
    if (position != ProtocolHeader::DataSize || std::memcmp(bytes.data(), data, ProtocolHeader::DataSize) != 0) {
        std::abort();
    }
    return 0;
}
