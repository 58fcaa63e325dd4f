/*
 * Pins down the 16-byte wire header: its layout, its initial values and the rules for reading and
 * writing it. Two helpers build a header from five values and turn it into bytes, and the tests
 * compare those bytes or read them back. Writing works at a caller's position and throws when room
 * is short, whereas reading reports bad input by returning false.
 */
#include "protocol/ProtocolHeader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

using Network::ProtocolHeader;

// The buffer has exactly the size of a header, so writing from position 0 just fits.
std::vector<std::uint8_t> Bytes(const ProtocolHeader& header)
{
    std::vector<std::uint8_t> bytes(ProtocolHeader::DataSize);
    std::size_t position = 0;
    header.ToBytes(bytes, position);
    return bytes;
}

ProtocolHeader Make(std::uint32_t command, std::uint32_t len, std::uint32_t seq, std::uint16_t magic, std::uint16_t ret)
{
    ProtocolHeader header;
    header.mCommand = command;
    header.mLen = len;
    header.mSeq = seq;
    header.mMagic = magic;
    header.mRetCode = ret;
    return header;
}

TEST(ProtocolHeaderTest, FreshHeaderIsAnEmptyRequest)
{
    const ProtocolHeader header;
    EXPECT_EQ(header.mLen, 16u);
    EXPECT_EQ(header.mMagic, 0xD134);
    EXPECT_EQ(header.mRetCode, 0);
}

TEST(ProtocolHeaderTest, FieldsAreLittleEndianAtTheirOffsets)
{
    // Command, length and sequence take four bytes each at offsets 0, 4 and 8; magic and return
    // code take two each at 12 and 14. 0xD134 thus appears as 34 D1, and 0x2710 as 10 27.
    const auto bytes = Bytes(Make(0x04030201, 0x00000020, 0x0C0B0A09, 0xD134, 0x2710));
    const std::vector<std::uint8_t> expected = {0x01, 0x02, 0x03, 0x04, 0x20, 0x00, 0x00, 0x00,
                                                0x09, 0x0A, 0x0B, 0x0C, 0x34, 0xD1, 0x10, 0x27};
    EXPECT_EQ(bytes, expected);
}

TEST(ProtocolHeaderTest, RoundTripsEveryField)
{
    const std::vector<ProtocolHeader> cases = {
        Make(401, 16, 1, ProtocolHeader::Magic, 0),
        Make(524, 200, 77, 0, 10501),
        Make(0xFFFFFFFF, ProtocolHeader::MaxLength, 0xFFFFFFFF, 0xFFFF, 0xFFFF),
    };
    for (const auto& original : cases) {
        ProtocolHeader decoded = Make(0, 16, 0, 0, 0);
        ASSERT_TRUE(decoded.FromBytes(Bytes(original)));
        EXPECT_EQ(decoded, original);
    }
}

TEST(ProtocolHeaderTest, ToBytesWritesAtThePositionAndAdvancesIt)
{
    // The 0xEE filler reveals stray writes: the header covers indexes 5 to 20, so 4 and 21 must
    // keep it.
    std::vector<std::uint8_t> bytes(24, 0xEE);
    std::size_t position = 5;
    Make(538, 16, 3, ProtocolHeader::Magic, 0).ToBytes(bytes, position);
    EXPECT_EQ(position, 21u);
    EXPECT_EQ(bytes[4], 0xEE);
    EXPECT_EQ(bytes[5], 538 & 0xFF);
    EXPECT_EQ(bytes[21], 0xEE);
}

TEST(ProtocolHeaderTest, ToBytesRefusesTooLittleRoom)
{
    std::vector<std::uint8_t> bytes(20);
    // From 5 only 15 bytes are left, from 20 none. 40 lies past the end, where an unsigned 20 - 40
    // would wrap to a huge value and seem like plenty of room. The position must stay put on
    // failure.
    for (std::size_t start : {std::size_t{5}, std::size_t{20}, std::size_t{40}}) {
        std::size_t position = start;
        EXPECT_THROW(ProtocolHeader{}.ToBytes(bytes, position), std::out_of_range);
        EXPECT_EQ(position, start);
    }
}

TEST(ProtocolHeaderTest, AcceptsOnlyLengthsFromHeaderSizeToOneMebibyte)
{
    struct Case {
        std::uint32_t length;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {0, false}, {15, false}, {16, true}, {17, true}, {1048576, true}, {1048577, false}, {0xFFFFFFFF, false},
    };
    for (const auto& c : cases) {
        const ProtocolHeader sent = Make(502, c.length, 9, ProtocolHeader::Magic, 0);
        // Starts with values unlike those sent, so a refused read that had already changed some
        // field would be noticed.
        ProtocolHeader received = Make(1, 16, 2, 3, 4);
        const ProtocolHeader before = received;
        EXPECT_EQ(received.FromBytes(Bytes(sent)), c.accepted) << "length " << c.length;
        EXPECT_EQ(received, c.accepted ? sent : before) << "length " << c.length;
    }
}

// Reading leaves the magic unchecked; a caller that cares about it has to compare mMagic itself.
TEST(ProtocolHeaderTest, AcceptsAnyMagic)
{
    for (std::uint16_t magic :
         {std::uint16_t{0}, std::uint16_t{0x1234}, std::uint16_t{0xD134}, std::uint16_t{0xFFFF}}) {
        ProtocolHeader received;
        EXPECT_TRUE(received.FromBytes(Bytes(Make(517, 40, 0, magic, 0)))) << magic;
        EXPECT_EQ(received.mCommand, 517u);
    }
}

TEST(ProtocolHeaderTest, RejectsFewerThanSixteenBytes)
{
    const auto full = Bytes(Make(502, 16, 1, ProtocolHeader::Magic, 0));
    ProtocolHeader received;
    // One byte short of a header, the nearest miss; an empty span must be refused as well.
    EXPECT_FALSE(received.FromBytes(std::span(full).first(15)));
    EXPECT_FALSE(received.FromBytes({}));
}

// The length of 19 counts the header, which leaves a body of 19 - 16 = 3 bytes. The trailing bytes
// do not disturb the read.
TEST(ProtocolHeaderTest, ReadsOnlyTheFirstSixteenBytes)
{
    auto bytes = Bytes(Make(524, 19, 8, ProtocolHeader::Magic, 0));
    bytes.insert(bytes.end(), {0xAA, 0xBB, 0xCC});
    ProtocolHeader received;
    ASSERT_TRUE(received.FromBytes(bytes));
    EXPECT_EQ(received.mLen, 19u);
    EXPECT_EQ(received.BodyLength(), 3u);
}

} // namespace
