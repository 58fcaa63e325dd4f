#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/ProtocolHeader.h"

namespace google::protobuf {
class Message;
}

namespace QuorvelServer {

// One received message: its header and the body bytes.
struct Incoming {
    Network::ProtocolHeader header;
    std::vector<std::uint8_t> body;
};

// Reads one message from a packet. None for a packet shorter than a header,
// a length outside the accepted range, or a packet shorter than its length
// (bytes after the length are ignored).
std::optional<Incoming> ReadPacket(const std::uint8_t* data, std::size_t size);

// Decodes a body into a new message of class T; none when the bytes are not
// a valid encoding or a required field is missing.
template <typename T>
std::optional<T> DecodeRequest(const Incoming& message)
{
    T value;
    if (!value.ParsePartialFromArray(message.body.data(), static_cast<int>(message.body.size())))
        return std::nullopt;
    if (!value.IsInitialized())
        return std::nullopt;
    return value;
}

// Header and body of one message; a null body (or a non-zero result) gives
// an empty body. None when the body cannot be encoded or is too long.
std::optional<std::vector<std::uint8_t>> EncodeMessage(std::uint32_t command, std::uint32_t sequence,
                                                       std::uint16_t result, const google::protobuf::Message* body);

} // namespace QuorvelServer
