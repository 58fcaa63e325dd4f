/*
 * Converts the message header between its fields and 16 bytes at fixed offsets: 0, 4 and 8 for the
 * 32-bit fields, 12 and 14 for the 16-bit ones. Both ways must use the same offsets.
 */
#include "protocol/ProtocolHeader.h"

#include <stdexcept>

namespace Network {
namespace {

template <typename T>
void PutLittleEndian(std::uint8_t* out, T value)
{
    // Shifting the value makes the result independent of the host's byte order: 0xD134 is written
    // as 34 D1.
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        out[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

template <typename T>
T GetLittleEndian(const std::uint8_t* in)
{
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        value = static_cast<T>(value | static_cast<T>(static_cast<T>(in[i]) << (8 * i)));
    }
    return value;
}

} // namespace

void ProtocolHeader::ToBytes(std::span<std::uint8_t> bytes, std::size_t& position) const
{
    // The position is compared first, because the unsigned subtraction would wrap round if it lay
    // past the end.
    if (position > bytes.size() || bytes.size() - position < DataSize) {
        throw std::out_of_range("ProtocolHeader::ToBytes: fewer than 16 bytes at the position");
    }
    std::uint8_t* out = bytes.data() + position;
    PutLittleEndian(out + 0, mCommand);
    PutLittleEndian(out + 4, mLen);
    PutLittleEndian(out + 8, mSeq);
    PutLittleEndian(out + 12, mMagic);
    PutLittleEndian(out + 14, mRetCode);
    position += DataSize;
}

bool ProtocolHeader::FromBytes(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < DataSize) {
        return false;
    }
    const std::uint8_t* in = bytes.data();
    const auto length = GetLittleEndian<std::uint32_t>(in + 4);
    // The length is judged before any field is assigned, so a refused header keeps its old values.
    if (!IsAcceptedLength(length)) {
        return false;
    }
    mCommand = GetLittleEndian<std::uint32_t>(in + 0);
    mLen = length;
    mSeq = GetLittleEndian<std::uint32_t>(in + 8);
    mMagic = GetLittleEndian<std::uint16_t>(in + 12);
    mRetCode = GetLittleEndian<std::uint16_t>(in + 14);
    return true;
}

} // namespace Network
