/*
 * Builds a two-way index between command numbers and protobuf message types from the options set
 * on enumeration values. The constructor collects the entries, sorts them and then fills two maps
 * that hold positions in entries_. Every lookup goes through one of the two Find overloads; the
 * request and response queries add a check of the direction, while CommandOf and PrototypeOf
 * accept any. Since nothing changes after construction, pointers to entries stay valid as long as
 * the table lives.
 */
#include "protocol/CommandTable.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "PbCommon/PbCommon.pb.h"
#include "PbLogin/PbLogin.pb.h"
#include "dbproto/dbproto.pb.h"
#include "gateproto/gateproto.pb.h"
#include "matchproto/matchproto.pb.h"
#include "onlineproto/onlineproto.pb.h"
#include "pvpsvrproto/pvpsvrproto.pb.h"

namespace Network {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::EnumValueDescriptor;
using google::protobuf::Message;
using google::protobuf::MessageFactory;

CommandDirection DirectionOf(const EnumValueDescriptor& value)
{
    const auto& options = value.options();
    // Without the mark the option would read as its default value, so its absence is tested first
    // to give None.
    if (!options.HasExtension(PbCommon::client_direction)) {
        return CommandDirection::None;
    }
    // Any marked value other than E_Client_Sends counts as received.
    return options.GetExtension(PbCommon::client_direction) == PbCommon::E_Client_Sends ? CommandDirection::Sent
                                                                                        : CommandDirection::Received;
}

const Message* Prototype(const Descriptor* type)
{
    // The generated factory owns the prototype and shares it; callers make their own message from
    // it with New() and must not delete it.
    return type != nullptr ? MessageFactory::generated_factory()->GetPrototype(type) : nullptr;
}

} // namespace

const CommandTable& CommandTable::Instance()
{
    static const std::array<const EnumDescriptor*, 6> commandEnums = {
        PbLogin::command_descriptor(),    gateproto::command_descriptor(), pvpsvrproto::command_descriptor(),
        matchproto::command_descriptor(), dbproto::command_descriptor(),   onlineproto::command_descriptor(),
    };
    // Built on the first call, with concurrent first callers waiting for it. If the constructor
    // throws, the table stays unbuilt and the next call tries again.
    static const CommandTable table(commandEnums);
    return table;
}

CommandTable::CommandTable(std::span<const EnumDescriptor* const> commandEnums)
{
    for (const EnumDescriptor* commands : commandEnums) {
        const std::string& package = commands->file()->package();
        for (int i = 0; i < commands->value_count(); ++i) {
            const EnumValueDescriptor& value = *commands->value(i);
            if (!value.options().HasExtension(PbCommon::message_class)) {
                continue; // a command without a message
            }
            // The mark holds the class name without its package: a mark "Foo" in package gateproto
            // is looked up as "gateproto.Foo".
            const std::string name = package + "." + value.options().GetExtension(PbCommon::message_class);
            // The search uses the pool of the enumeration's own file, because byMessage_ compares
            // descriptors by address: a type of the same name from another pool would not match.
            const Descriptor* type = commands->file()->pool()->FindMessageTypeByName(name);
            if (type == nullptr) {
                throw std::logic_error("command " + value.full_name() + " names the missing message " + name);
            }
            entries_.push_back({static_cast<std::uint32_t>(value.number()), type, DirectionOf(value)});
        }
    }
    // Sorting must come before the maps are filled, because they store positions that a later sort
    // would make wrong.
    std::sort(entries_.begin(), entries_.end(),
              [](const CommandEntry& a, const CommandEntry& b) { return a.command < b.command; });
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const CommandEntry& entry = entries_[i];
        // emplace reports false when the key is already there. Refusing duplicates on both sides
        // keeps each command tied to one message and each message to one command.
        if (!byCommand_.emplace(entry.command, i).second || !byMessage_.emplace(entry.message, i).second) {
            throw std::logic_error("command " + std::to_string(entry.command) + " or message " +
                                   entry.message->full_name() + " is marked twice");
        }
    }
}

const CommandEntry* CommandTable::Find(std::uint32_t command) const
{
    const auto it = byCommand_.find(command);
    return it != byCommand_.end() ? &entries_[it->second] : nullptr;
}

const CommandEntry* CommandTable::Find(const Descriptor* type) const
{
    const auto it = byMessage_.find(type);
    return it != byMessage_.end() ? &entries_[it->second] : nullptr;
}

std::uint32_t CommandTable::GetRequestCommand(const Descriptor* type) const
{
    const CommandEntry* entry = Find(type);
    // A known message that the client does not send gives 0, the same as an unknown one.
    return entry != nullptr && entry->direction == CommandDirection::Sent ? entry->command : 0;
}

std::uint32_t CommandTable::GetRequestCommand(const Message& request) const
{
    // GetDescriptor is virtual, so a request passed as a plain Message still finds the command of
    // its real class.
    return GetRequestCommand(request.GetDescriptor());
}

const Message* CommandTable::GetResponseType(std::uint32_t command) const
{
    const CommandEntry* entry = Find(command);
    // The direction is checked first, so the number of a sent command gives null here although
    // PrototypeOf would find its message.
    return entry != nullptr && entry->direction == CommandDirection::Received ? Prototype(entry->message) : nullptr;
}

std::uint32_t CommandTable::CommandOf(const Descriptor* type) const
{
    const CommandEntry* entry = Find(type);
    return entry != nullptr ? entry->command : 0;
}

const Message* CommandTable::PrototypeOf(std::uint32_t command) const
{
    const CommandEntry* entry = Find(command);
    return entry != nullptr ? Prototype(entry->message) : nullptr;
}

} // namespace Network
