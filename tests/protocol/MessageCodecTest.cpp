/*
 * Exercises encoding of protobuf messages behind a 16-byte header and decoding of bodies back into
 * typed messages. Encoded bytes are split into header and body by the tests, the header is read on
 * its own, and the body goes to the decoder with a prototype that decides the resulting type.
 * Failure is reported by value: an empty optional from encoding, a null pointer from decoding. The
 * cases range from empty and incomplete messages to malformed input and the length limit.
 */
#include "protocol/MessageCodec.h"

#include <gtest/gtest.h>

#include <google/protobuf/util/message_differencer.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gateproto/gateproto.pb.h"
#include "protocol/CommandTable.h"
#include "protocol/ProtocolHeader.h"

namespace {

using Network::CommandTable;
using Network::MessageCodec;
using Network::ProtocolHeader;

// Uses the default instance of T as the prototype and hands ownership over to a typed pointer. A
// refused body stays null, because a dynamic_cast of null is null.
template <typename T>
std::unique_ptr<T> Decode(const std::vector<std::uint8_t>& body)
{
    auto message = MessageCodec::DecodeBody(T::default_instance(), body);
    return std::unique_ptr<T>(dynamic_cast<T*>(message.release()));
}

// Drops the header. The message must hold at least DataSize bytes, which is why callers first
// assert that encoding succeeded.
std::vector<std::uint8_t> BodyOf(const std::vector<std::uint8_t>& message)
{
    return {message.begin() + ProtocolHeader::DataSize, message.end()};
}

TEST(MessageCodecTest, EmptyBodyGivesTheDefaults)
{
    const auto login = Decode<gateproto::LoginReq>({});
    ASSERT_NE(login, nullptr);
    // The declared default of imgid is 1, not 0, and reading it does not make the field count as
    // set.
    EXPECT_EQ(login->imgid(), 1u);
    EXPECT_FALSE(login->has_imgid());
    EXPECT_EQ(login->device_id(), "");
    EXPECT_EQ(login->roleid(), 0u);

    const auto search = Decode<gateproto::SearchFriendRsp>({});
    ASSERT_NE(search, nullptr);
    EXPECT_FALSE(search->has_friend_());
    // Reading an unset nested message gives its default instance, so no null check is needed.
    EXPECT_EQ(search->friend_().game_name(), "");

    const auto data = Decode<gateproto::PlayerDataRsp>({});
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->player_data().has_skin_list());
    EXPECT_FALSE(data->player_data().has_season_list());
}

// A proto2 message that lacks required fields is normally refused by the strict parse calls; here
// it must pass both ways with the fields that were set intact.
TEST(MessageCodecTest, MissingRequiredFieldsNeitherFailNorLoseTheRest)
{
    gateproto::LoginReq sent;
    sent.set_roleid(42);
    sent.set_device_id("device");
    // Guards the premise: if the message were complete, the test would show nothing.
    ASSERT_FALSE(sent.IsInitialized());

    const auto bytes = MessageCodec::Encode(501, 7, sent);
    ASSERT_TRUE(bytes.has_value());
    const auto received = Decode<gateproto::LoginReq>(BodyOf(*bytes));
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->roleid(), 42u);
    EXPECT_EQ(received->device_id(), "device");
    EXPECT_FALSE(received->has_account());
    EXPECT_EQ(received->imgid(), 1u);
}

// The body is empty, so the length field equals the header size of 16; it counts the header too.
TEST(MessageCodecTest, MessageWithoutFieldsIsJustTheHeader)
{
    const auto bytes = MessageCodec::Encode(538, 12, gateproto::LeaveRoomRsp{});
    ASSERT_TRUE(bytes.has_value());
    ASSERT_EQ(bytes->size(), 16u);
    ProtocolHeader header;
    ASSERT_TRUE(header.FromBytes(*bytes));
    EXPECT_EQ(header.mCommand, 538u);
    EXPECT_EQ(header.mLen, 16u);
    EXPECT_EQ(header.mSeq, 12u);
    EXPECT_EQ(header.mMagic, 0xD134);
    EXPECT_EQ(header.mRetCode, 0);
}

// Follows the path of an incoming message: header first, then the command to pick the prototype,
// then the body. 517 leads to ReadyIn without the test naming that type for decoding.
TEST(MessageCodecTest, ReceivedMessageRoundTripsThroughHeaderAndTable)
{
    gateproto::ReadyIn sent;
    sent.set_frame_num(3);
    sent.set_mapid(2);
    sent.set_random(123456);
    sent.set_score_name("a");
    sent.set_crown_name("b");
    sent.set_room_id(1001);
    gateproto::Frame* frame = sent.add_frames();
    frame->set_frameid(1);
    gateproto::Input* input = frame->add_inner_frames()->add_inputs();
    input->set_roleid(9);
    input->set_input(4);
    sent.add_ai_list()->set_name("bot");

    const auto bytes = MessageCodec::Encode(517, 5, sent, 0);
    ASSERT_TRUE(bytes.has_value());
    ProtocolHeader header;
    ASSERT_TRUE(header.FromBytes(*bytes));
    EXPECT_EQ(header.mLen, bytes->size());

    const auto* prototype = CommandTable::Instance().GetResponseType(header.mCommand);
    ASSERT_NE(prototype, nullptr);
    const auto received = MessageCodec::DecodeBody(*prototype, BodyOf(*bytes));
    ASSERT_NE(received, nullptr);
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*received, sent));
}

TEST(MessageCodecTest, UnknownFieldsAreKeptAside)
{
    // Field 99 (varint 5) is not part of the class.
    const std::vector<std::uint8_t> body = {0x98, 0x06, 0x05, 0x08, 0x2A};
    // The tag bytes 0x98 0x06 give 0x18 + (6 << 7) = 792, which is 99 * 8 with wire type 0. The
    // known field follows it, 0x08 being field 1 and 0x2A being 42, so decoding must carry on past
    // the unknown one.
    const auto received = Decode<gateproto::QuitTeamNotify>(body);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->role_id(), 42u);
    EXPECT_EQ(received->GetReflection()->GetUnknownFields(*received).field_count(), 1);
}

TEST(MessageCodecTest, MalformedBodyIsRefused)
{
    const std::vector<std::vector<std::uint8_t>> bodies = {
        {0x08},             // varint cut short
        {0x12, 0x05, 0x61}, // text longer than the body
        {0x0F},             // wire type 7 does not exist
        {0x00, 0x01},       // field number 0
    };
    for (const auto& body : bodies) {
        EXPECT_EQ(MessageCodec::DecodeBody(gateproto::LoginRsp::default_instance(), body), nullptr);
    }
}

TEST(MessageCodecTest, NothingLongerThanOneMebibyteIsProducedOrRead)
{
    // Field 3 tag (1 byte) and a three-byte length leave this many bytes of
    // payload in a message of exactly the maximum length.
    const std::size_t largestPayload = ProtocolHeader::MaxLength - ProtocolHeader::DataSize - 4;
    // The payload is 1048576 - 16 - 4 = 1048556 bytes. The command table lists 1427 for another
    // package's message of this name, yet encoding must succeed: the command is taken as given.
    gateproto::SendStateReq state;
    state.set_state_bytes(std::string(largestPayload, 'x'));
    const auto largest = MessageCodec::Encode(1427, 1, state);
    ASSERT_TRUE(largest.has_value());
    EXPECT_EQ(largest->size(), ProtocolHeader::MaxLength);

    state.set_state_bytes(std::string(largestPayload + 1, 'x'));
    EXPECT_FALSE(MessageCodec::Encode(1427, 1, state).has_value());

    // The limit covers header and body together, so a body may have 1048560 bytes at most; this
    // one has 1048561.
    const std::vector<std::uint8_t> tooLong(ProtocolHeader::MaxLength - ProtocolHeader::DataSize + 1);
    EXPECT_EQ(MessageCodec::DecodeBody(gateproto::SendStateReq::default_instance(), tooLong), nullptr);
}

} // namespace
