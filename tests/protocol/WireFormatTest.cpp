// Byte-level checks of the encodings that peers depend on: unpacked repeated
// scalars, ZigZag against plain varints for signed fields, unusual tags.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gateproto/gateproto.pb.h"
#include "protocol/MessageCodec.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using Bytes = std::vector<std::uint8_t>;

// Looks the type up by its full name, package included, among the message types linked into the
// test binary. The factory keeps the prototype; New() gives a fresh, empty message that the caller
// owns. An unknown name records a failure and returns null, so callers can stop with ASSERT_NE.
std::unique_ptr<Message> New(const std::string& name)
{
    const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(name);
    if (type == nullptr) {
        ADD_FAILURE() << "no message " << name;
        return nullptr;
    }
    return std::unique_ptr<Message>(google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

const FieldDescriptor* Field(const Message& message, const std::string& name)
{
    const FieldDescriptor* field = message.GetDescriptor()->FindFieldByName(name);
    // EXPECT_NE lets the function go on and return null, so the callers assert on the result
    // before handing it to reflection.
    EXPECT_NE(field, nullptr) << name;
    return field;
}

Bytes Encode(const Message& message)
{
    std::string out;
    // The partial form skips the check for required fields, so a message with just one field set
    // can still be encoded.
    EXPECT_TRUE(message.SerializePartialToString(&out));
    return {out.begin(), out.end()};
}

std::unique_ptr<Message> Decode(const Message& prototype, const Bytes& body)
{
    return Network::MessageCodec::DecodeBody(prototype, body);
}

TEST(WireFormatTest, RepeatedScalarsCarryOneTagPerElement)
{
    struct Case {
        const char* message;
        const char* field;
        // One byte is enough for the key as long as the field number is below 16: field 7 gives 7
        // << 3 = 0x38.
        std::uint8_t tag; // key byte: field number << 3, varint wire type
    };
    const std::vector<Case> cases = {
        {"quorveldb.SkinList", "skin_id", 0x08},     {"quorveldb.UnlockedSkinList", "skin_id", 0x08},
        {"quorveldb.FriendList", "friend_id", 0x08}, {"matchproto.MatchFriendStateReq", "friend_list", 0x08},
        {"PbCommon.StarNumPlayer", "role_id", 0x10}, {"pvpsvrproto.EnterRoomRsp", "ai_list", 0x38},
    };
    for (const auto& c : cases) {
        auto message = New(c.message);
        ASSERT_NE(message, nullptr);
        const FieldDescriptor* field = Field(*message, c.field);
        ASSERT_NE(field, nullptr);
        // 300 needs two varint bytes: its low seven bits 0x2C with the continuation bit make 0xAC,
        // and the remaining 300 >> 7 = 2 follows. The 0 shows that a zero element is still
        // written, since leaving it out would shorten the list.
        for (std::uint32_t value : {1u, 300u, 0u}) {
            message->GetReflection()->AddUInt32(message.get(), field, value);
        }
        // Only this field is set, so its elements are the whole body.
        EXPECT_EQ(Encode(*message), (Bytes{c.tag, 0x01, c.tag, 0xAC, 0x02, c.tag, 0x00}))
            << c.message << "." << c.field;
    }
}

TEST(WireFormatTest, PackedRepeatedScalarsFromAPeerAreStillRead)
{
    // Key 0x0A is field 1 with the length-delimited wire type (1 << 3 | 2). The length 3 covers
    // both elements: 0x01, and 0xAC 0x02 for 300.
    const Bytes packed = {0x0A, 0x03, 0x01, 0xAC, 0x02};
    const auto decoded = Decode(*New("quorveldb.SkinList"), packed);
    ASSERT_NE(decoded, nullptr);
    // A decoded message of another type would make this reference cast throw std::bad_cast and so
    // fail the test.
    const auto& list = dynamic_cast<const quorveldb::SkinList&>(*decoded);
    ASSERT_EQ(list.skin_id_size(), 2);
    EXPECT_EQ(list.skin_id(1), 300u);
}

TEST(WireFormatTest, SignedFieldsUseTheirListedEncoding)
{
    struct Case {
        const char* message;
        const char* field;
        std::int64_t value;
        Bytes expected;
    };
    // Negative values are sign-extended to 64 bits even for int32. Nine bytes carry 63 one-bits,
    // seven each, and the tenth carries the last one.
    const Bytes tenByteMinusOne = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    auto withKey = [&](std::uint8_t key) {
        Bytes bytes = {key};
        bytes.insert(bytes.end(), tenByteMinusOne.begin(), tenByteMinusOne.end());
        return bytes;
    };
    // ZigZag maps n >= 0 to 2n and n < 0 to -2n - 1, so small negatives stay short: -1 becomes 1,
    // -2 becomes 3, and -64 becomes 127 = 0x7F, the largest value that fits one byte.
    const std::vector<Case> cases = {
        // int32 and int64: two's complement varints, ten bytes for any negative value
        {"gateproto.NtfResult", "star_num", -1, withKey(0x18)},
        {"gateproto.NtfResult", "star_num", 5, {0x18, 0x05}},
        {"pvpsvrproto.NtfResult", "star_num", -1, withKey(0x18)},
        {"pvpsvrproto.EnterRoomReq", "gid", -1, withKey(0x48)},
        {"matchproto.MultiMatchRsp", "pid", -1, withKey(0x08)},
        // sint32 and sint64: ZigZag
        {"PbLogin.VerifyReq", "version", -1, {0x28, 0x01}},
        {"PbLogin.VerifyReq", "version", 1, {0x28, 0x02}},
        {"PbLogin.CreateReq", "aid", 1, {0x18, 0x02}},
        {"PbLogin.LogonRsp", "gs_id", -2, {0x18, 0x03}},
        {"PbCommon.AreaSrvInfo", "state", -64, {0x20, 0x7F}},
        {"onlineproto.SetOnlineReq", "gid", -1, {0x18, 0x01}},
    };
    for (const auto& c : cases) {
        auto message = New(c.message);
        ASSERT_NE(message, nullptr);
        const FieldDescriptor* field = Field(*message, c.field);
        ASSERT_NE(field, nullptr);
        const auto* reflection = message->GetReflection();
        // Reflection accessors must match the field's C++ type, or protobuf aborts. sint64 shares
        // CPPTYPE_INT64 with int64, so the encoding plays no part in this choice.
        const bool wide = field->cpp_type() == FieldDescriptor::CPPTYPE_INT64;
        if (wide) {
            reflection->SetInt64(message.get(), field, c.value);
        } else {
            reflection->SetInt32(message.get(), field, static_cast<std::int32_t>(c.value));
        }
        EXPECT_EQ(Encode(*message), c.expected) << c.message << "." << c.field << " = " << c.value;

        // Decoding starts from the listed bytes, not from the encoder's output, so an error made
        // alike in both directions can't cancel out.
        const auto decoded = Decode(*message, c.expected);
        ASSERT_NE(decoded, nullptr);
        const std::int64_t back = wide ? reflection->GetInt64(*decoded, field) : reflection->GetInt32(*decoded, field);
        EXPECT_EQ(back, c.value) << c.message << "." << c.field;
    }
}

TEST(WireFormatTest, InputUsesTagsTwoAndThree)
{
    // The keys follow from the field numbers: 2 << 3 = 0x10 for roleid and 3 << 3 = 0x18 for
    // input.
    gateproto::Input input;
    input.set_roleid(5);
    input.set_input(7);
    EXPECT_EQ(Encode(input), (Bytes{0x10, 0x05, 0x18, 0x07}));
}

TEST(WireFormatTest, OptionalFieldsLeftAloneAreNotWritten)
{
    gateproto::LoginReq login;
    login.set_account("a");
    login.set_name("n");
    login.set_token("k");
    login.set_roleid(1);
    // Setting a field to zero still marks it as present, so it is written as 0x28 0x00. Only
    // fields that were never set are missing from the body.
    login.set_is_reconnect(0);
    EXPECT_EQ(Encode(login), (Bytes{0x0A, 0x01, 'a', 0x12, 0x01, 'n', 0x1A, 0x01, 'k', 0x20, 0x01, 0x28, 0x00}));
}

} // namespace
