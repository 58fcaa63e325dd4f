/*
 * Checks that a record survives being written to JSON text and read back, and that unusable text
 * comes back as an empty result with an error message instead of an exception.
 */
#include "engine/JsonUtility.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct InvitedRecord {
    std::vector<std::uint32_t> list;
    std::string note = "none";
    bool operator==(const InvitedRecord&) const = default;
};
// The WITH_DEFAULT form fills a member missing from the text from a default-constructed record;
// the plain form would throw.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(InvitedRecord, list, note)

using Engine::JsonUtility;

TEST(JsonUtilityTest, RecordRoundTrips)
{
    // Holds the largest 32-bit unsigned value, which a signed 32-bit integer could not carry, and
    // characters that need escaping or several bytes.
    const InvitedRecord record{{7, 4294967295u, 0}, "tab\t\"quote\" \xE4\xB8\xAD"};
    const std::string text = JsonUtility::ToJson(record);
    EXPECT_EQ(text.find('\n'), std::string::npos); // compact unless asked
    EXPECT_EQ(JsonUtility::FromJson<InvitedRecord>(text), record);
    EXPECT_EQ(JsonUtility::FromJson<InvitedRecord>(JsonUtility::ToJson(record, true)), record);
}

TEST(JsonUtilityTest, MissingMembersKeepTheirDefaults)
{
    auto record = JsonUtility::FromJson<InvitedRecord>(R"({"list": [3]})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->list, std::vector<std::uint32_t>{3});
    EXPECT_EQ(record->note, "none");
}

TEST(JsonUtilityTest, BadTextIsAReportedFailure)
{
    const char* bad[] = {
        "",                    // not JSON
        "{\"list\": [1, 2",    // cut short
        "{\"list\": \"abc\"}", // wrong member type
        "[1, 2, 3]",           // not an object
        "{\"list\": [1]} trailing",
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(JsonUtility::FromJson<InvitedRecord>(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(JsonUtilityTest, InvalidUtf8IsWrittenNotThrown)
{
    // The byte FF cannot occur in UTF-8. It is written as the replacement character U+FFFD, the
    // bytes EF BF BD, so the original byte is lost but the rest of the record is kept.
    const InvitedRecord record{{}, "bad \xFF byte"};
    auto back = JsonUtility::FromJson<InvitedRecord>(JsonUtility::ToJson(record));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->note, "bad \xEF\xBF\xBD byte");
}

} // namespace
