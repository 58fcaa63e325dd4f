// Every record class the registry knows, the battle's own and those that the
// element registry and the bots register, travels through a whole snapshot
// (XML and gzip) and back without a property lost, renamed or changed: the
// read records write the very bytes that were written.
#include "RecordFiller.h"
#include "ai/AIComponents.h"
#include "battle/elements/ElemManager.h"
#include "battle/elements/PlacedElements.h"
#include "battle/snapshot/GZipCompress.h"
#include "battle/snapshot/MementoReader.h"
#include "battle/snapshot/MementoWriter.h"
#include "battle/snapshot/MementoXml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Lists the record members of a record that hold a record.
class HeldRecords : public MementoArchive {
public:
    std::vector<std::string> held;

    bool IsReading() const override { return false; }
    bool Has(const char*) const override { return true; }
    void Value(const char*, std::int32_t&) override {}
    void Value(const char*, std::uint32_t&) override {}
    void Value(const char*, std::int64_t&) override {}
    void Value(const char*, std::uint64_t&) override {}
    void Value(const char*, bool&) override {}
    void Value(const char*, std::string&) override {}
    void Value(const char*, DFloatMedium&) override {}
    void Value(const char*, DVector2Medium&) override {}
    void Value(const char*, std::vector<std::int32_t>&) override {}
    void Value(const char*, std::vector<std::uint64_t>&) override {}
    void Record(const char* name, std::unique_ptr<IMemento>& record) override
    {
        if (record != nullptr)
            held.push_back(name);
    }
    void Records(const char*, std::vector<std::unique_ptr<IMemento>>&) override {}
};

struct Trip {
    std::string written; // the XML inside the snapshot's bytes
    std::string rewritten;
    MementoReader reader;
};

// The record as the snapshot's one entity, written and read back.
void Travel(std::unique_ptr<IMemento> record, Trip& trip)
{
    MementoWriter writer;
    writer.Initialize();
    MementoContainer::MementoList entities;
    entities.push_back(std::move(record));
    writer.SetEntityMementoList(std::move(entities));
    writer.Serialize();
    const std::vector<std::uint8_t> xml = GZipCompress().Decompress(writer.GetBuffer());
    trip.written.assign(xml.begin(), xml.end());
    trip.reader.Initialize();
    trip.reader.SetBuffer(writer.GetBuffer());
    trip.reader.Deserialize();
    trip.rewritten = MementoXml::Write(trip.reader.Container());
}

bool HasElement(const std::string& xml, const std::string& name)
{
    for (const char* end : {">", " ", "/"})
        if (xml.find("<" + name + end) != std::string::npos)
            return true;
    return false;
}

class RegisteredRecordsRoundTrip : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterElementRecords();
        RegisterPlacedElementRecords();
        RegisterAIComponents();
    }

    // Every registered class; one of each layer that registers records must
    // be there, or the table below misses that layer's records.
    static std::vector<std::string> Classes()
    {
        std::vector<std::string> names = MementoRegistry::Instance().Names();
        for (const char* expected : {"PlayerMemento", "BuffManagerMemento", "MovementMemento", "ElemManagerMmt",
                                     "WindmillMmt", "AIEntityMemento"})
            EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
        return names;
    }
};

TEST_F(RegisteredRecordsRoundTrip, EveryPropertyOfEveryClassTravelsExactly)
{
    const std::vector<std::string> classes = Classes();
    RecordFiller filler({classes, true, 2});
    for (const std::string& name : classes) {
        SCOPED_TRACE(name);
        std::unique_ptr<IMemento> record = filler.Make(name);
        EXPECT_TRUE(filler.Unchanged().empty()) << "not filled: " << filler.Unchanged().front();
        const IMemento& made = *record;
        EXPECT_EQ(MementoRegistry::Instance().NameOf(made), name);
        const std::type_info& type = typeid(made);

        Trip trip;
        Travel(std::move(record), trip);
        ASSERT_EQ(trip.reader.GetEntityMementoList().size(), 1u);
        const IMemento& read = *trip.reader.GetEntityMementoList()[0];
        EXPECT_EQ(typeid(read), type);
        EXPECT_NE(trip.written.find("<IMemento xsi:type=\"" + name + "\">"), std::string::npos) << trip.written;
        EXPECT_EQ(trip.rewritten, trip.written);
    }
}

TEST_F(RegisteredRecordsRoundTrip, ANoneRecordMemberIsLeftOutAndReadsBackAsNone)
{
    const std::vector<std::string> classes = Classes();
    RecordFiller filler({classes, false, 2});
    int withMembers = 0;
    for (const std::string& name : classes) {
        SCOPED_TRACE(name);
        std::unique_ptr<IMemento> record = filler.Make(name);
        const std::vector<std::string> members = filler.RecordMembers();
        withMembers += members.empty() ? 0 : 1;

        Trip trip;
        Travel(std::move(record), trip);
        ASSERT_EQ(trip.reader.GetEntityMementoList().size(), 1u);
        for (const std::string& member : members)
            EXPECT_FALSE(HasElement(trip.written, member)) << member << " in\n" << trip.written;
        HeldRecords read;
        trip.reader.GetEntityMementoList()[0]->Transfer(read);
        EXPECT_TRUE(read.held.empty()) << "reads back holding " << read.held.front();
        EXPECT_EQ(trip.rewritten, trip.written);
    }
    // The player's and the bot spawner's records at least have record members.
    EXPECT_GE(withMembers, 2);
}

} // namespace
