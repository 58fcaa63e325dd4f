/*
 * Joins a ProtocolHeader and a serialized protobuf body into one byte array, and parses a body
 * back into a new message. Decoding takes the body alone, so the caller reads the header first and
 * picks the prototype. Both ways hold the body to the same size limit.
 */
#include "protocol/MessageCodec.h"

#include <algorithm>
#include <string>

#include <google/protobuf/message.h>

#include "protocol/ProtocolHeader.h"

namespace Network {

std::optional<std::vector<std::uint8_t>> MessageCodec::Encode(std::uint32_t command, std::uint32_t sequence,
                                                              const google::protobuf::Message& body,
                                                              std::uint16_t retCode)
{
    std::string encoded;
    // The partial form skips the check for required fields. The limit leaves room for the header:
    // 1048576 - 16 allows 1048560 body bytes.
    if (!body.SerializePartialToString(&encoded) ||
        encoded.size() > ProtocolHeader::MaxLength - ProtocolHeader::DataSize) {
        return std::nullopt;
    }
    ProtocolHeader header;
    header.mCommand = command;
    // The length counts the header too: a body of 10 bytes gives 26.
    header.mLen = static_cast<std::uint32_t>(ProtocolHeader::DataSize + encoded.size());
    header.mSeq = sequence;
    header.mMagic = ProtocolHeader::Magic;
    header.mRetCode = retCode;

    std::vector<std::uint8_t> bytes(header.mLen);
    std::size_t position = 0;
    header.ToBytes(bytes, position);
    // ToBytes has moved position to 16, where the body starts.
    std::copy(encoded.begin(), encoded.end(), bytes.begin() + static_cast<std::ptrdiff_t>(position));
    return bytes;
}

std::unique_ptr<google::protobuf::Message> MessageCodec::DecodeBody(const google::protobuf::Message& prototype,
                                                                    std::span<const std::uint8_t> body)
{
    // Checked before parsing, which also keeps the cast of the size to int in range.
    if (body.size() > ProtocolHeader::MaxLength - ProtocolHeader::DataSize) {
        return nullptr;
    }
    std::unique_ptr<google::protobuf::Message> message(prototype.New());
    if (!message->ParsePartialFromArray(body.data(), static_cast<int>(body.size()))) {
        return nullptr;
    }
    return message;
}

} // namespace Network
