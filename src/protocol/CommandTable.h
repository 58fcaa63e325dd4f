#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace google::protobuf {
class Descriptor;
class EnumDescriptor;
class Message;
} // namespace google::protobuf

namespace Network {

// How the client meets a command of its two servers.
enum class CommandDirection {
    None,     // not part of the client's exchanges (server-only, or no message)
    Sent,     // a request the client sends
    Received, // an answer or notice the client receives
};

struct CommandEntry {
    std::uint32_t command = 0;
    const google::protobuf::Descriptor* message = nullptr;
    CommandDirection direction = CommandDirection::None;
};

// Maps commands to message classes and back. Read from the marks on the
// members of each package's `command` enumeration, so the table always
// matches the message definitions; built once, read-only afterwards and safe
// to share between threads.
class CommandTable {
public:
    // Every package's commands (login, gate, battle-room, match, database and
    // online servers).
    static const CommandTable& Instance();

    // Builds a table from the given command enumerations (used by Instance;
    // throws std::logic_error when a mark names a missing message or a
    // message or command is marked twice).
    explicit CommandTable(std::span<const google::protobuf::EnumDescriptor* const> commandEnums);

    // The client's table: the command of a request class, 0 when it has none.
    std::uint32_t GetRequestCommand(const google::protobuf::Descriptor* type) const;
    std::uint32_t GetRequestCommand(const google::protobuf::Message& request) const;
    // The client's table: the prototype of a received command's class, null
    // when the client receives no message under that command.
    const google::protobuf::Message* GetResponseType(std::uint32_t command) const;

    // Whole catalogue, whatever the direction: the command a message travels
    // under (0 for records and unmarked classes) and the prototype of a
    // command's message (null when it names none).
    std::uint32_t CommandOf(const google::protobuf::Descriptor* type) const;
    const google::protobuf::Message* PrototypeOf(std::uint32_t command) const;

    // Every command that names a message, in ascending command order.
    const std::vector<CommandEntry>& Entries() const { return entries_; }

private:
    const CommandEntry* Find(std::uint32_t command) const;
    const CommandEntry* Find(const google::protobuf::Descriptor* type) const;

    std::vector<CommandEntry> entries_;
    std::map<std::uint32_t, std::size_t> byCommand_;
    std::map<const google::protobuf::Descriptor*, std::size_t> byMessage_;
};

} // namespace Network
