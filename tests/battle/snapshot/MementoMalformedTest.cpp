/*
 * Feeds broken snapshots to MementoReader and expects a SnapshotError whose text names the fault.
 * The helpers build the input from the inside out: a body, the document element around it, then
 * the gzip stream, so a case can be wrong in one layer while the layers around it are right. The
 * table covers faults in the compression, the XML, the record types, the numbers and the nesting,
 * along with very large inputs. Two further tests check that nesting within the limit and data of
 * exactly the greatest size are accepted.
 */
#include "SampleRecords.h"
#include "battle/snapshot/GZipCompress.h"
#include "battle/snapshot/MementoReader.h"
#include "battle/snapshot/SnapshotError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<std::uint8_t> Gzip(const std::string& text) { return GZipCompress().Compress(Bytes(text)); }

// Binds the xsi prefix on the document element, so that a body can use xsi:type without declaring
// it.
std::string Document(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<MementoContainer xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">" +
           body + "</MementoContainer>";
}

// One outer record with depth children, each inside the one before: Nested(2) is three records
// deep. Every level has its remainTime and position, so that the depth is the only thing to
// complain about.
std::string Nested(int depth)
{
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<child xsi:type=\"SampleRecord\"><remainTime><rawValue>0</rawValue></remainTime>"
                "<position><x><rawValue>0</rawValue></x><y><rawValue>0</rawValue></y></position>";
        close += "</child>";
    }
    return "<entityMementoList><IMemento xsi:type=\"SampleRecord\"><remainTime><rawValue>0</rawValue></remainTime>"
           "<position><x><rawValue>0</rawValue></x><y><rawValue>0</rawValue></y></position>" +
           open + close + "</IMemento></entityMementoList>";
}

std::string Repeated(const std::string& part, int count)
{
    std::string text;
    // Reserved in one go because the parts add up: 500000 copies of the 10-character type
    // attribute make 5 million characters.
    text.reserve(part.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        text += part;
    return text;
}

// Many records under a document element that carries many attributes
// before its namespace declaration, the last record of an unknown type.
std::string RecordsUnderManyAttributes(int count)
{
    std::string attributes, records;
    for (int i = 0; i < count; ++i) {
        // Numbered names keep the attributes distinct, as XML demands within one element: a count
        // of 2 gives j0 and j1.
        attributes += " j" + std::to_string(i) + "=\"\"";
        records += "<IMemento xsi:type=\"SampleBaseRecord\"/>";
    }
    return "<MementoContainer" + attributes +
           " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
           "<entityMementoList>" +
           records + "<IMemento xsi:type=\"EvilMemento\"/></entityMementoList></MementoContainer>";
}

struct MalformedCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message; // part of the error text
};

TEST(MementoMalformed, EachBadInputGivesAClearError)
{
    RegisterSampleRecords();
    std::vector<std::uint8_t> whole = Gzip(Document(""));
    // Keeps the first half, so the stream starts properly and then breaks off.
    std::vector<std::uint8_t> truncated(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
    std::vector<std::uint8_t> trailing = whole;
    trailing.push_back(0);
    std::vector<std::uint8_t> corrupt = whole;
    // Byte 12 lies past the fixed ten-byte gzip header. Flipping all its bits is certain to change
    // it.
    corrupt[12] ^= 0xFF;
    // One byte over the cap. Equal characters compress well, so the input itself is small and the
    // inflated size is what must be refused.
    std::string huge(GZipCompress::DefaultMaxInflated + 1, ' ');

    // The message parts are specific enough to show that the intended check fired. The seed
    // 4294967296 is 2 to the power of 32, one more than 32 bits can hold, and a callCount of -1
    // must be refused, not wrapped to a large number.
    const std::vector<MalformedCase> cases = {
        {"empty", {}, "gzip"},
        {"not gzip", Bytes("<MementoContainer/>"), "not a valid gzip"},
        {"truncated gzip", truncated, "truncated"},
        {"corrupt gzip", corrupt, "gzip"},
        {"bytes after the stream", trailing, "after the end"},
        {"inflates above the cap", Gzip(huge), "inflates beyond"},
        {"bad XML", Gzip("<MementoContainer><entityMementoList></MementoContainer>"), "bad XML"},
        {"not XML at all", Gzip("\x01\x02 hello"), "bad XML"},
        {"other document element", Gzip("<Other/>"), "'Other', not MementoContainer"},
        {"unknown xsi:type", Gzip(Document("<battleRandomMemento xsi:type=\"EvilMemento\"/>")),
         "unknown record type 'EvilMemento'"},
        {"record without xsi:type", Gzip(Document("<battleRandomMemento><seed>1</seed></battleRandomMemento>")),
         "'battleRandomMemento' has no xsi:type"},
        {"type under an unbound prefix",
         Gzip("<MementoContainer><battleRandomMemento other:type=\"BattleRandomMemento\"/></MementoContainer>"),
         "has no xsi:type"},
        {"number out of range",
         Gzip(Document("<battleRandomMemento xsi:type=\"BattleRandomMemento\"><seed>4294967296</seed>"
                       "</battleRandomMemento>")),
         "'seed' is not a number"},
        {"negative unsigned",
         Gzip(Document("<battleRandomMemento xsi:type=\"BattleRandomMemento\"><callCount>-1</callCount>"
                       "</battleRandomMemento>")),
         "'callCount' is not a number"},
        {"missing value holder",
         Gzip(Document("<gameTimerMemento xsi:type=\"GameTimerMemento\"><frameCount>3</frameCount>"
                       "</gameTimerMemento>")),
         "missing value holder 'gameTime'"},
        {"records nested too deep", Gzip(Document(Nested(100))), "nested too deep"},
        // Each of these took time in the square of the attributes when every
        // type attribute's prefix was looked for by scanning each scope.
        {"half a million type attributes under an unbound prefix",
         Gzip(Document("<battleRandomMemento" + Repeated(" a:type=\"\"", 500000) + "/>")),
         "'battleRandomMemento' has no xsi:type"},
        {"records under a document element of many attributes", Gzip(RecordsUnderManyAttributes(200000)),
         "unknown record type 'EvilMemento'"},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.name);
        MementoReader reader;
        reader.Initialize();
        reader.SetBuffer(c.bytes);
        try {
            reader.Deserialize();
            // Reached only if the reader took the bad input. The failure is noted without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const SnapshotError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        EXPECT_EQ(reader.GetBattleRandomMemento(), nullptr);
        // A failed read must show no partial result. In the last case 200000 good records come
        // before the bad one, and the list must still be empty.
        EXPECT_TRUE(reader.GetEntityMementoList().empty());
    }
}

TEST(MementoMalformed, NestingWithinTheLimitIsRead)
{
    RegisterSampleRecords();
    MementoReader reader;
    reader.SetBuffer(Gzip(Document(Nested(10))));
    reader.Deserialize();
    // Eleven records deep but one entity: the children belong to their parent and don't enter the
    // list.
    ASSERT_EQ(reader.GetEntityMementoList().size(), 1u);
}

// The cap counts inflated bytes and is inclusive: 1000 bytes pass under a cap of 1000 and throw
// under 999.
TEST(MementoMalformed, InflatingExactlyToTheCapIsAccepted)
{
    std::string text(1000, 'a');
    EXPECT_EQ(GZipCompress(1000).Decompress(Gzip(text)).size(), 1000u);
    EXPECT_THROW(GZipCompress(999).Decompress(Gzip(text)), SnapshotError);
}

} // namespace
