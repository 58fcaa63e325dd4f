/*
 * Sends sample records through MementoWriter into a byte buffer and back through MementoReader,
 * then compares what comes out with freshly built samples. Many values sit at the edges of their
 * types, so a narrowed or sign-flipped number shows up as a difference. Data goes one way: set on
 * the writer, Serialize, GetBuffer, SetBuffer, Deserialize, then the getters. The records come
 * back as IMemento, so the tests cast by reference, and a record of the wrong class throws and
 * fails the test.
 */
#include "SampleRecords.h"
#include "battle/GameTimerMemento.h"
#include "battle/snapshot/BattleRandomMemento.h"
#include "battle/snapshot/MementoReader.h"
#include "battle/snapshot/MementoWriter.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

std::unique_ptr<SampleRecord> MakeSample(std::int64_t raw)
{
    auto record = std::make_unique<SampleRecord>();
    record->owerId = std::numeric_limits<std::uint64_t>::max();
    record->remainTime = DFloatMedium(raw);
    // The complement gives x a value of its own without overflow: the smallest raw value turns
    // into the largest, where a minus sign would overflow. A raw of 0 gives -1.
    record->position = DVector2Medium(DVector2(DFloat::FromRaw(~raw), DFloat::FromRaw(98304)));
    record->hp = -3;
    record->big = std::numeric_limits<std::int64_t>::min();
    record->beHidden = true;
    record->nickname = "Ünïcode <&> name";
    record->ids = {1, -2, 3};
    return record;
}

// Compares field by field and descends into child and items. A failed ASSERT leaves only the
// current call, so an outer comparison goes on with its next field.
void ExpectSame(const SampleRecord& a, const SampleRecord& b)
{
    EXPECT_EQ(a.owerId, b.owerId);
    EXPECT_EQ(a.remainTime, b.remainTime);
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.hp, b.hp);
    EXPECT_EQ(a.big, b.big);
    EXPECT_EQ(a.beHidden, b.beHidden);
    EXPECT_EQ(a.nickname, b.nickname);
    EXPECT_EQ(a.ids, b.ids);
    ASSERT_EQ(a.child == nullptr, b.child == nullptr);
    if (a.child != nullptr)
        ExpectSame(dynamic_cast<const SampleRecord&>(*a.child), dynamic_cast<const SampleRecord&>(*b.child));
    ASSERT_EQ(a.items.size(), b.items.size());
    for (std::size_t i = 0; i < a.items.size(); ++i) {
        // Equal dynamic types must be settled first: a SampleRecord read back as its base class
        // would otherwise make the reference cast below throw instead of reporting the mismatch.
        ASSERT_EQ(typeid(*a.items[i]), typeid(*b.items[i]));
        if (auto* sample = dynamic_cast<const SampleRecord*>(a.items[i].get()))
            ExpectSame(*sample, dynamic_cast<const SampleRecord&>(*b.items[i]));
        else
            EXPECT_EQ(dynamic_cast<const SampleBaseRecord&>(*a.items[i]).owerId,
                      dynamic_cast<const SampleBaseRecord&>(*b.items[i]).owerId);
    }
}

TEST(MementoRoundTrip, RecordsTravelExactlyThroughXmlAndGzip)
{
    RegisterSampleRecords();
    MementoContainer::MementoList entities;
    auto first = MakeSample(std::numeric_limits<std::int64_t>::max());
    first->child = MakeSample(-1);
    auto leaf = std::make_unique<SampleBaseRecord>();
    leaf->owerId = 7;
    first->items.push_back(std::move(leaf));
    first->items.push_back(MakeSample(std::numeric_limits<std::int64_t>::min()));
    entities.push_back(std::move(first));
    entities.push_back(MakeSample(0)); // no child, no items

    MementoWriter writer;
    writer.Initialize();
    // 4000000000 is above 2147483647, so a call count squeezed through a signed 32-bit number
    // would not survive.
    writer.SetBattleRandomMemento(std::make_unique<BattleRandomMemento>(-42, 4000000000u));
    writer.SetGameTimerMemento(std::make_unique<GameTimerMemento>(DFloat::FromRaw(98304), DFloat::FromRaw(-3276), 30));
    writer.SetEntityMementoList(std::move(entities));
    writer.Serialize();

    MementoReader reader;
    reader.Initialize();
    reader.SetBuffer(writer.GetBuffer());
    reader.Deserialize();

    ASSERT_EQ(reader.GetEntityMementoList().size(), 2u);
    const auto& read0 = dynamic_cast<const SampleRecord&>(*reader.GetEntityMementoList()[0]);
    const auto& read1 = dynamic_cast<const SampleRecord&>(*reader.GetEntityMementoList()[1]);
    // The first record's list: a base record then a full one.
    ASSERT_EQ(read0.items.size(), 2u);
    EXPECT_EQ(dynamic_cast<const SampleBaseRecord&>(*read0.items[0]).owerId, 7u);
    // The sent records were moved into the writer, so the expected ones are built again from the
    // same raw value.
    ExpectSame(dynamic_cast<const SampleRecord&>(*read0.items[1]),
               *MakeSample(std::numeric_limits<std::int64_t>::min()));
    ASSERT_NE(read0.child, nullptr);
    ExpectSame(dynamic_cast<const SampleRecord&>(*read0.child), *MakeSample(-1));
    // read0 as a whole has no plain sample to match, since MakeSample sets neither child nor
    // items; its largest raw value is checked alone.
    EXPECT_EQ(read0.remainTime.rawValue, std::numeric_limits<std::int64_t>::max());
    ExpectSame(read1, *MakeSample(0));
    EXPECT_EQ(read1.child, nullptr);

    const auto& random = dynamic_cast<const BattleRandomMemento&>(*reader.GetBattleRandomMemento());
    EXPECT_EQ(random.seed, -42);
    EXPECT_EQ(random.callCount, 4000000000u);
    const auto& timer = dynamic_cast<const GameTimerMemento&>(*reader.GetGameTimerMemento());
    EXPECT_EQ(timer.gameTime.GetRaw(), 98304);
    EXPECT_EQ(timer.deltaTime.GetRaw(), -3276);
    EXPECT_EQ(timer.frameCount, 30);
    // Records left none stay none.
    EXPECT_EQ(reader.GetAISpawnerMemento(), nullptr);
    EXPECT_EQ(reader.GetBattleManagerMemento(), nullptr);
    EXPECT_EQ(reader.GetElemManagerMemento(), nullptr);
}

TEST(MementoRoundTrip, EmptyContainerReadsBackEmpty)
{
    MementoWriter writer;
    writer.Initialize();
    writer.Serialize();
    // No Initialize here, unlike in the test above: SetBuffer and Deserialize have to be enough.
    MementoReader reader;
    reader.SetBuffer(writer.GetBuffer());
    reader.Deserialize();
    EXPECT_TRUE(reader.GetEntityMementoList().empty());
    EXPECT_EQ(reader.GetBattleRandomMemento(), nullptr);
    EXPECT_EQ(reader.GetGameTimerMemento(), nullptr);
}

TEST(MementoRoundTrip, DFloatMediumCarriesTheRawValue)
{
    // The integer constructor takes a raw value, not a whole number: 98304 / 65536 = 1.5.
    EXPECT_EQ(DFloatMedium(98304).ToDFloat(), DFloat(1.5));
    EXPECT_EQ(DFloatMedium(-98304).ToDFloat(), DFloat(-1.5));
    EXPECT_EQ(DFloatMedium(DFloat::FromRaw(-7)).rawValue, -7);
    DVector2Medium vector(DVector2(DFloat::FromRaw(1), DFloat::FromRaw(-2)));
    EXPECT_EQ(vector.ToDVector2().x.GetRaw(), 1);
    EXPECT_EQ(vector.ToDVector2().y.GetRaw(), -2);
}

} // namespace
