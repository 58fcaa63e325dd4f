// A received message of arbitrary bytes: header, then the body decoded
// through the command table the way the client reads it. To reach every
// class, the body is also decoded into the catalogue entry picked by the
// command number. Whatever decodes must encode and decode again to the same
// bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include <google/protobuf/message.h>

#include "protocol/CommandTable.h"
#include "protocol/MessageCodec.h"
#include "protocol/ProtocolHeader.h"

namespace {

void CheckStable(const google::protobuf::Message& prototype, std::span<const std::uint8_t> body)
{
    const auto decoded = Network::MessageCodec::DecodeBody(prototype, body);
    if (decoded == nullptr) {
        return;
    }
    std::string once;
    if (!decoded->SerializePartialToString(&once)) {
        std::abort();
    }
    const auto again = Network::MessageCodec::DecodeBody(
        prototype, std::span(reinterpret_cast<const std::uint8_t*>(once.data()), once.size()));
    std::string twice;
    if (again == nullptr || !again->SerializePartialToString(&twice) || once != twice) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Network::ProtocolHeader;
    const auto input = std::span(data, size);
    ProtocolHeader header;
    if (!header.FromBytes(input)) {
        return 0;
    }
    // The body is what follows the header, cut at the length the header gives.
    const auto rest = input.subspan(ProtocolHeader::DataSize);
    const auto body = rest.first(std::min<std::size_t>(rest.size(), header.BodyLength()));

    const auto& table = Network::CommandTable::Instance();
    if (header.mRetCode == 0) {
        if (const auto* prototype = table.GetResponseType(header.mCommand)) {
            CheckStable(*prototype, body);
        }
    }
    const auto& entries = table.Entries();
    const auto& picked = entries[header.mCommand % entries.size()];
    CheckStable(*table.PrototypeOf(picked.command), body);
    return 0;
}
