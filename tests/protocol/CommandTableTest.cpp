/*
 * Checks the command table against hand-written lists that pair command numbers with full protobuf
 * message names. The lists are split by role: sent by the client, received by it, or known but
 * handled by neither side of it. Each test walks one or more lists, resolves names to descriptors
 * through the generated pool, and asks the shared table in both directions, from number to
 * prototype and from type to number. Sets built from the table's own entries are then compared
 * with the lists, so an extra entry fails as surely as a missing one. The last test builds small
 * tables of its own from descriptors made at run time.
 */
#include "protocol/CommandTable.h"

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>

#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "PbCommon/PbCommon.pb.h"
#include "gateproto/gateproto.pb.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using Network::CommandDirection;
using Network::CommandTable;

using Row = std::pair<std::uint32_t, std::string>;

// Requests the client sends, with their commands.
const std::vector<Row> kClientRequests = {
    {401, "PbLogin.VerifyReq"},
    {407, "PbLogin.CreateReq"},
    {405, "PbLogin.LogonReq"},
    {501, "gateproto.LoginReq"},
    {507, "gateproto.PlayerDataReq"},
    {509, "gateproto.PlayerMatchReq"},
    {521, "gateproto.SendInputReq"},
    {530, "gateproto.ChangeIconReq"},
    {560, "gateproto.ChangeGameNameReq"},
    {532, "gateproto.SendGameResultReq"},
    {535, "gateproto.RankInfoReq"},
    {537, "gateproto.LeaveRoomReq"},
    {539, "gateproto.SendStateReq"},
    {541, "gateproto.ChangeSkinReq"},
    {543, "gateproto.BuySkinReq"},
    {545, "gateproto.NewerGuideEndReq"},
    {547, "gateproto.SendTimeInterval"},
    {548, "gateproto.FriendListReq"},
    {550, "gateproto.FriendApplyListReq"},
    {552, "gateproto.AgreeFriendApplyReq"},
    {554, "gateproto.RefuseFriendApplyReq"},
    {556, "gateproto.SearchFriendReq"},
    {562, "gateproto.DeleteFriendReq"},
    {558, "gateproto.ApplyAddFriendReq"},
    {575, "gateproto.CheckRoomReq"},
    {564, "gateproto.FriendStateReq"},
    {566, "gateproto.InviteFriendReq"},
    {569, "gateproto.InviteFriendReply"},
    {571, "gateproto.QuitTeamReq"},
    {581, "gateproto.CreateTeamReq"},
    {579, "gateproto.DrawSeasonAwardReq"},
};

// Answers and notices the client receives, with their commands.
const std::vector<Row> kClientReceived = {
    {402, "PbLogin.VerifyRsp"},
    {408, "PbLogin.CreateRsp"},
    {406, "PbLogin.LogonRsp"},
    {502, "gateproto.LoginRsp"},
    {508, "gateproto.PlayerDataRsp"},
    {510, "gateproto.PlayerMatchRsp"},
    {522, "gateproto.SendInputRsp"},
    {531, "gateproto.ChangeIconRsp"},
    {561, "gateproto.ChangeGameNameRsp"},
    {533, "gateproto.SendGameResultRsp"},
    {536, "gateproto.RankInfoRsp"},
    {538, "gateproto.LeaveRoomRsp"},
    {540, "gateproto.SendStateRsp"},
    {542, "gateproto.ChangeSkinRsp"},
    {544, "gateproto.BuySkinRsp"},
    {546, "gateproto.NewerGuideEndRsp"},
    {549, "gateproto.FriendListRsp"},
    {551, "gateproto.FriendApplyListRsp"},
    {553, "gateproto.AgreeFriendApplyRsp"},
    {555, "gateproto.RefuseFriendApplyRsp"},
    {557, "gateproto.SearchFriendRsp"},
    {563, "gateproto.DeleteFriendRsp"},
    {559, "gateproto.ApplyAddFriendRsp"},
    {576, "gateproto.CheckRoomRsp"},
    {565, "gateproto.FriendStateRsp"},
    {567, "gateproto.InviteFriendRsp"},
    {570, "gateproto.InviteFriendReplyNtf"},
    {572, "gateproto.QuitTeamRsp"},
    {582, "gateproto.CreateTeamRsp"},
    {580, "gateproto.DrawSeasonAwardRsp"},
    {409, "PbLogin.WaitPlayerCount"},
    {517, "gateproto.ReadyIn"},
    {519, "gateproto.RoomTimeout"},
    {524, "gateproto.NTFSendFrames"},
    {534, "gateproto.NtfGameResult"},
    {568, "gateproto.InviteFriendNotify"},
    {573, "gateproto.QuitTeamNotify"},
    {574, "gateproto.TeamList"},
    {578, "gateproto.MatchBegin"},
    {583, "gateproto.NtfSeasonEnd"},
    {584, "gateproto.NtfNewMessageNum"},
};

// Commands of the login and gate servers that the client neither sends nor
// receives, with the message each names.
const std::vector<Row> kServerOnlyOfClientPackages = {
    {403, "PbLogin.GetAllAreaReq"},    {404, "PbLogin.GetAllAreaRsp"},  {503, "gateproto.KickoutReq"},
    {504, "gateproto.KickoutRsp"},     {527, "gateproto.MatchTimeout"}, {528, "gateproto.PlayerInputReq"},
    {529, "gateproto.PlayerInputRsp"},
};

// Commands of the servers' own packages, with the message each names.
const std::vector<Row> kServerPackages = {
    {1401, "pvpsvrproto.EnterRoomReq"},
    {1402, "pvpsvrproto.EnterRoomRsp"},
    {1403, "pvpsvrproto.CreateRoomReq"},
    {1404, "pvpsvrproto.CreateRoomRsp"},
    {1405, "pvpsvrproto.NotifyRoomReady"},
    {1407, "pvpsvrproto.NotifyRoomTimeout"},
    {1408, "pvpsvrproto.GsRegisterPvpReq"},
    {1409, "pvpsvrproto.GsRegisterPvpRsp"},
    {1410, "pvpsvrproto.PlayerOfflineReq"},
    {1411, "pvpsvrproto.PlayerOfflineRsp"},
    {1412, "pvpsvrproto.LeaveRoomReq"},
    {1414, "pvpsvrproto.NtfUpdatePvpLoad"},
    {1415, "pvpsvrproto.NtfMatchedOver"},
    {1416, "pvpsvrproto.NtfRoomDestroyed"},
    {1417, "pvpsvrproto.NtfPlayerOffline"},
    {1419, "pvpsvrproto.SendInputReq"},
    {1422, "pvpsvrproto.NTFSendFrames"},
    {1424, "pvpsvrproto.NtfMatchPlayerOffline"},
    {1425, "pvpsvrproto.SendGameResultReq"},
    {1426, "pvpsvrproto.NtfGameResult"},
    {1427, "pvpsvrproto.SendStateReq"},
    {1303, "matchproto.RegMatchSvrReq"},
    {1304, "matchproto.RegMatchSvrRsp"},
    {1313, "matchproto.MultiMatchReq"},
    {1314, "matchproto.MultiMatchRsp"},
    {1315, "matchproto.MatchBegin"},
    {1320, "matchproto.MatchFriendStateReq"},
    {1321, "matchproto.MatchFriendStateRsp"},
    {1322, "matchproto.MatchInviteFriendReq"},
    {1323, "matchproto.MatchInviteFriendRsp"},
    {1324, "matchproto.MatchSyncPlayerInfo"},
    {1325, "matchproto.MatchInviteFriendNotify"},
    {1326, "matchproto.MatchInviteReply"},
    {1327, "matchproto.MatchInviteReplyNtf"},
    {1328, "matchproto.MatchTeamList"},
    {1329, "matchproto.MatchQuitTeamReq"},
    {1330, "matchproto.MatchSetOfflineReq"},
    {1331, "matchproto.TeamMatchReq"},
    {1333, "matchproto.TeamMatchEnd"},
    {1334, "matchproto.CheckRoomReq"},
    {1335, "matchproto.CheckRoomRsp"},
    {1336, "matchproto.MatchCreateTeamReq"},
    {1337, "matchproto.MatchCreateTeamRsp"},
    {101, "dbproto.Set"},
    {102, "dbproto.SetResult"},
    {103, "dbproto.Get"},
    {104, "dbproto.GetResult"},
    {105, "dbproto.Del"},
    {107, "dbproto.RawSQL"},
    {108, "dbproto.RawSQLResult"},
    {109, "dbproto.RawRedis"},
    {110, "dbproto.RawRedisResult"},
    {115, "dbproto.UseDB"},
    {801, "onlineproto.SetOnlineReq"},
    {802, "onlineproto.SetOnlineRsp"},
    {803, "onlineproto.SetOfflineReq"},
    {804, "onlineproto.SetOfflineRsp"},
    {807, "onlineproto.LogoutReq"},
    {808, "onlineproto.LogoutRsp"},
    {809, "onlineproto.VerifyReq"},
    {810, "onlineproto.VerifyRsp"},
    {811, "onlineproto.RegisterGSReq"},
    {812, "onlineproto.RegisterGSRsp"},
    {813, "onlineproto.GetAccountInfoReq"},
    {814, "onlineproto.GetAccountInfoRsp"},
    {815, "onlineproto.CreateRoleReq"},
    {816, "onlineproto.CreateRoleRsp"},
    {817, "onlineproto.RenameReq"},
    {818, "onlineproto.RenameRsp"},
};

// Command members that name no message, and numbers that are no member.
const std::vector<std::uint32_t> kCommandsWithoutMessage = {
    0, 525, 526, 1301, 1302, 106,  111,  112,  113,        114, 116, 805, 806, // members without a message
    1, 400, 505, 577,  585,  1406, 1500, 9999, 0xFFFFFFFF,                     // no member at all
};

// Resolves a full name such as "gateproto.LoginReq" to its generated descriptor. An unknown name
// records a failure but does not stop the test, because the fatal ASSERT macros cannot be used in
// a function that returns a value; the caller then goes on with a null pointer.
const Descriptor* Find(const std::string& name)
{
    const Descriptor* type = DescriptorPool::generated_pool()->FindMessageTypeByName(name);
    EXPECT_NE(type, nullptr) << name;
    return type;
}

// The table's entries, all of them or those of one direction.
std::set<Row> Entries(std::optional<CommandDirection> direction = std::nullopt)
{
    // A set makes the comparison independent of the order of the table's entries. Rows are ordered
    // by command first, then by name, so one command listed with two messages would still show up
    // as two rows.
    std::set<Row> rows;
    for (const auto& entry : CommandTable::Instance().Entries()) {
        // With no direction given, each entry passes, including those that are neither sent nor
        // received by the client.
        if (!direction || entry.direction == *direction) {
            rows.insert({entry.command, entry.message->full_name()});
        }
    }
    return rows;
}

// Merges any number of row lists into one set through a fold over the comma operator, which
// inserts the lists from left to right. A row that stands in two lists is kept once, so the result
// says nothing about duplicates between lists.
template <typename... Lists>
std::set<Row> Union(const Lists&... lists)
{
    std::set<Row> rows;
    (rows.insert(lists.begin(), lists.end()), ...);
    return rows;
}

// A request type must lead to its number, and the same number must give no prototype on the
// receiving side. For example, gateproto.LoginReq gives 501, while an incoming 501 finds no type
// to decode into.
TEST(CommandTableTest, RequestClassesGiveTheirCommands)
{
    const CommandTable& table = CommandTable::Instance();
    for (const auto& [command, name] : kClientRequests) {
        const Descriptor* type = Find(name);
        EXPECT_EQ(table.GetRequestCommand(type), command) << name;
        EXPECT_EQ(table.GetResponseType(command), nullptr) << command << " is sent, not received";
    }
}

// The mirror image of the request test: 502 must give a prototype of gateproto.LoginRsp, and
// asking for the request command of that prototype must give 0, the answer for a type the client
// does not send.
TEST(CommandTableTest, ReceivedCommandsGiveTheirClasses)
{
    const CommandTable& table = CommandTable::Instance();
    for (const auto& [command, name] : kClientReceived) {
        const google::protobuf::Message* prototype = table.GetResponseType(command);
        // This has to be fatal, since the next line dereferences the prototype.
        ASSERT_NE(prototype, nullptr) << command;
        EXPECT_EQ(prototype->GetDescriptor()->full_name(), name);
        // This call passes the message itself, where the request test passes a descriptor, so both
        // overloads are exercised.
        EXPECT_EQ(table.GetRequestCommand(*prototype), 0u) << name << " is received, not sent";
    }
}

// The two tests before this one only prove that the listed rows are present. Comparing whole sets
// also catches a row added to the table, or moved to the other direction, without a change to the
// lists here.
TEST(CommandTableTest, ClientTableHoldsNothingElse)
{
    EXPECT_EQ(Entries(CommandDirection::Sent), Union(kClientRequests));
    EXPECT_EQ(Entries(CommandDirection::Received), Union(kClientReceived));
}

// Commands that exist but do not concern the client must look unknown through the two client
// lookups. 403 is such a case: PbLogin.GetAllAreaReq is in the full catalogue, yet it yields
// neither a response type nor a request command.
TEST(CommandTableTest, ClientDropsCommandsOutsideItsTable)
{
    const CommandTable& table = CommandTable::Instance();
    for (const auto& rows : {kServerOnlyOfClientPackages, kServerPackages}) {
        for (const auto& [command, name] : rows) {
            EXPECT_EQ(table.GetResponseType(command), nullptr) << command;
            EXPECT_EQ(table.GetRequestCommand(Find(name)), 0u) << name;
        }
    }
    // Only the number side can be checked here, as these commands have no message whose type could
    // be looked up.
    for (std::uint32_t command : kCommandsWithoutMessage) {
        EXPECT_EQ(table.GetResponseType(command), nullptr) << command;
    }
}

// Uses PrototypeOf and CommandOf, which ignore direction, in place of the client lookups. Both
// ways must agree, so a message type can belong to one command only. Types of equal short name in
// different packages stay apart: gateproto.LeaveRoomReq is 537 and pvpsvrproto.LeaveRoomReq is
// 1412.
TEST(CommandTableTest, WholeCatalogueMapsBothWays)
{
    const CommandTable& table = CommandTable::Instance();
    const auto all = Union(kClientRequests, kClientReceived, kServerOnlyOfClientPackages, kServerPackages);
    for (const auto& [command, name] : all) {
        const google::protobuf::Message* prototype = table.PrototypeOf(command);
        ASSERT_NE(prototype, nullptr) << command;
        EXPECT_EQ(prototype->GetDescriptor()->full_name(), name);
        EXPECT_EQ(table.CommandOf(Find(name)), command) << name;
    }
    // Closes the gap left by the loop, which would not notice an entry the lists lack. A new
    // command therefore needs a row in one of the four lists above.
    EXPECT_EQ(Entries(), all);
}

// Covers the misses of the lookups that ignore direction. A number without a message gives null,
// and a type without a command gives 0, so 0 cannot serve as a real command.
TEST(CommandTableTest, CommandsWithoutMessageAndRecordsAreUnmapped)
{
    const CommandTable& table = CommandTable::Instance();
    for (std::uint32_t command : kCommandsWithoutMessage) {
        EXPECT_EQ(table.PrototypeOf(command), nullptr) << command;
    }
    // These are real message types that no command carries. Find must succeed for each, otherwise
    // the lookup would be made with null and would prove nothing about records.
    for (const char* record : {"gateproto.Frame", "gateproto.FriendInfo", "quorveldb.PlayerData", "PbCommon.Addr",
                               "pvpsvrproto.EnterInfo", "dbproto.FlushItem"}) {
        EXPECT_EQ(table.CommandOf(Find(record)), 0u) << record;
    }
    // Null is a permitted argument and counts as an unmapped type, so callers need no check of
    // their own before asking.
    EXPECT_EQ(table.CommandOf(nullptr), 0u);
    EXPECT_EQ(table.GetRequestCommand(nullptr), 0u);
}

// A command enumeration of a throw-away package whose marks are given.
class MarkedCommands {
public:
    // Builds the enumeration in memory, one value per pair of command number and message name. The
    // private pool uses the generated pool as its underlay, which lets the file depend on
    // PbCommon.proto without that file being built again, while the generated pool itself stays
    // unchanged.
    explicit MarkedCommands(const std::vector<std::pair<int, std::string>>& marks)
        : pool_(DescriptorPool::generated_pool())
    {
        google::protobuf::FileDescriptorProto file;
        // No syntax is set, so the file counts as proto2. That matters because proto3 demands that
        // the first enum value be zero, and the tests start at 7.
        file.set_name("marks_test.proto");
        file.set_package("marks_test");
        file.add_dependency("PbCommon/PbCommon.proto");
        file.add_message_type()->set_name("Known");
        auto* commands = file.add_enum_type();
        commands->set_name("command");
        for (const auto& [number, message] : marks) {
            auto* value = commands->add_value();
            // Enum value names share the scope around the enumeration, so they must differ within
            // the package. Deriving them from the number gives CMD_7 and CMD_8; a repeated number
            // would make the build fail.
            value->set_name("CMD_" + std::to_string(number));
            value->set_number(number);
            value->mutable_options()->SetExtension(PbCommon::message_class, message);
        }
        // BuildFile returns null when the file is invalid. The null is passed on through
        // Commands(), and the tests assert on it before use.
        const auto* built = pool_.BuildFile(file);
        commands_ = built != nullptr ? built->FindEnumTypeByName("command") : nullptr;
    }
    // The descriptor belongs to the pool in this object, so it must not be used after the object
    // is gone.
    const google::protobuf::EnumDescriptor* Commands() const { return commands_; }

private:
    DescriptorPool pool_;
    const google::protobuf::EnumDescriptor* commands_ = nullptr;
};

// First shows that a well-formed enumeration is accepted, so that the refusals below can be put
// down to the marks and not to the way the descriptors were made.
TEST(CommandTableTest, RefusesMarksThatNameNoMessageOrRepeatOne)
{
    const MarkedCommands good({{7, "Known"}});
    ASSERT_NE(good.Commands(), nullptr);
    const std::vector<const google::protobuf::EnumDescriptor*> goodList = {good.Commands()};
    const CommandTable table(goodList);
    // The type is taken from the enumeration's own file, since marks_test.Known does not exist in
    // the generated pool and Find would fail on it. The mark holds just "Known", without the
    // package.
    EXPECT_EQ(table.CommandOf(good.Commands()->file()->FindMessageTypeByName("Known")), 7u);

    // One enumeration marks 8 with a message that does not exist; the other gives Known to both 7
    // and 8, which would leave its command ambiguous.
    const MarkedCommands missing({{7, "Known"}, {8, "Unknown"}});
    const MarkedCommands twice({{7, "Known"}, {8, "Known"}});
    for (const auto* marks : {&missing, &twice}) {
        ASSERT_NE(marks->Commands(), nullptr);
        const std::vector<const google::protobuf::EnumDescriptor*> list = {marks->Commands()};
        // The braces are needed: with parentheses, the statement would declare a variable called
        // list instead of building a table from the list.
        EXPECT_THROW(CommandTable{list}, std::logic_error);
    }
}

} // namespace
