#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace Network {

// Turns messages into header-and-body bytes and bodies back into messages.
// Both directions tolerate missing required fields: a peer that leaves one
// out still gets its message through, and an empty body reads as a message
// holding its defaults.
class MessageCodec {
public:
    // One array with the header (the given command, sequence and result code,
    // the client's magic, and the total length) followed by the encoded body.
    // Empty when the body cannot be encoded or the whole message would exceed
    // ProtocolHeader::MaxLength.
    static std::optional<std::vector<std::uint8_t>> Encode(std::uint32_t command, std::uint32_t sequence,
                                                           const google::protobuf::Message& body,
                                                           std::uint16_t retCode = 0);

    // A new message of the prototype's class read from `body`; null when the
    // bytes are not a valid encoding of that class or the body is longer than
    // a message may be.
    static std::unique_ptr<google::protobuf::Message> DecodeBody(const google::protobuf::Message& prototype,
                                                                 std::span<const std::uint8_t> body);
};

} // namespace Network
