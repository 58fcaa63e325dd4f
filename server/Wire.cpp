/*
 * Converts between packet bytes and messages: ReadPacket splits a packet into header and body, and
 * EncodeMessage builds the bytes to send.
 */
#include "Wire.h"

#include <google/protobuf/message.h>

#include <span>

#include "protocol/MessageCodec.h"

namespace QuorvelServer {

std::optional<Incoming> ReadPacket(const std::uint8_t* data, std::size_t size)
{
    Incoming message;
    if (data == nullptr || !message.header.FromBytes(std::span<const std::uint8_t>(data, size)))
        return std::nullopt;
    if (size < message.header.mLen)
        return std::nullopt;
    // The length in the header counts the header too, so an mLen of DataSize + 5 gives a body of 5
    // bytes.
    message.body.assign(data + Network::ProtocolHeader::DataSize, data + message.header.mLen);
    return message;
}

std::optional<std::vector<std::uint8_t>> EncodeMessage(std::uint32_t command, std::uint32_t sequence,
                                                       std::uint16_t result, const google::protobuf::Message* body)
{
    if (body != nullptr && result == 0)
        return Network::MessageCodec::Encode(command, sequence, *body, result);
    // An error result goes out as a bare header even when a body was passed in, so its length is
    // just the header's size.
    Network::ProtocolHeader header;
    header.mCommand = command;
    header.mLen = Network::ProtocolHeader::DataSize;
    header.mSeq = sequence;
    header.mRetCode = result;
    std::vector<std::uint8_t> bytes(Network::ProtocolHeader::DataSize);
    std::size_t position = 0;
    header.ToBytes(bytes, position);
    return bytes;
}

} // namespace QuorvelServer
