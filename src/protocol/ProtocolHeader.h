#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Network {

// The 16-byte header in front of every message, all fields little-endian:
// command, total length (header and body), sequence, magic, result code.
struct ProtocolHeader {
    static constexpr std::uint32_t DataSize = 16;
    // Largest message accepted or produced, header included.
    static constexpr std::uint32_t MaxLength = 1024 * 1024;
    // Written into every message this side sends; never checked on receipt.
    static constexpr std::uint16_t Magic = 0xD134;

    std::uint32_t mCommand = 0;
    std::uint32_t mLen = DataSize;
    std::uint32_t mSeq = 0;
    std::uint16_t mMagic = Magic;
    std::uint16_t mRetCode = 0;

    // Writes the five fields at `position` and advances it by 16.
    // Throws std::out_of_range when fewer than 16 bytes remain there.
    void ToBytes(std::span<std::uint8_t> bytes, std::size_t& position) const;

    // Reads the five fields from the first 16 bytes, whatever the magic.
    // Returns false, leaving the header unchanged, when fewer than 16 bytes are
    // given or the length is outside [16, MaxLength]: such a message is dropped.
    bool FromBytes(std::span<const std::uint8_t> bytes);

    // Whether `length` (header included) is one that a receiver accepts.
    static constexpr bool IsAcceptedLength(std::uint32_t length) { return length >= DataSize && length <= MaxLength; }

    // Body bytes that follow the header; 0 for a length below the header size.
    std::uint32_t BodyLength() const { return mLen >= DataSize ? mLen - DataSize : 0; }

    friend bool operator==(const ProtocolHeader&, const ProtocolHeader&) = default;
};

} // namespace Network
