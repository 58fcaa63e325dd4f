/*
 * Writes the global battle state through a Caretaker, spoils it and reads it back. NumberHolder
 * objects take the place of the spawner, the battle manager and the element manager, while the
 * random generator and the clock are the real singletons, which SetUp puts in a known state.
 * StepRecord entities log their calls in steps, which shows the order of building. Further cases
 * cover a fault in the middle of a restore, the bytes waiting in DataCenter, and a write on
 * another thread whose result is sent from Update.
 */
#include "battle/snapshot/Caretaker.h"
#include "SampleRecords.h"
#include "battle/GameTimer.h"
#include "battle/snapshot/BattleRandomMemento.h"
#include "battle/snapshot/MementoReader.h"
#include "battle/snapshot/SnapshotError.h"
#include "data/DataCenter.h"
#include "gateproto/gateproto.pb.h"
#include "network/ISendProtocol.h"
#include "network/NetworkManager.h"
#include "random/BattleRandom.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// A global object whose whole state is one number, kept in a SampleBaseRecord.
class NumberHolder : public IRecordable {
public:
    std::uint64_t value = 0;
    std::unique_ptr<IMemento> Record() override
    {
        auto record = std::make_unique<SampleBaseRecord>();
        record->owerId = value;
        return record;
    }
    void Restore(const IMemento& memento) override
    {
        const auto* record = dynamic_cast<const SampleBaseRecord*>(&memento);
        // Thrown before value is touched, so a record of the wrong class leaves the holder as it
        // was.
        if (record == nullptr)
            throw SnapshotError("not a SampleBaseRecord");
        value = record->owerId;
    }
};

// Global because the reader makes its own StepRecord objects from the bytes, and the test has no
// hold on those.
std::vector<std::string> steps;

// An entity record that notes when it is built and post-built.
class StepRecord : public SampleBaseRecord {
public:
    IRecordable* Build() override
    {
        steps.push_back("build " + std::to_string(owerId));
        return nullptr;
    }
    void PostBuild() override { steps.push_back("post " + std::to_string(owerId)); }
};

class CaretakerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reader finds a class by its type name, and an unregistered name is an error, so
        // registration comes before any read.
        RegisterSampleRecords();
        MementoRegistry::Instance().Register<StepRecord>("StepRecord");
        steps.clear();
        caretaker.SetRecordable(Caretaker::Global::AISpawner, &spawner);
        caretaker.SetRecordable(Caretaker::Global::BattleManager, &manager);
        caretaker.SetRecordable(Caretaker::Global::ElemManager, &elements);
        BattleRandom::Instance().Initialize(77);
        // Five draws give a call count of 5, so a restore that brought back just the seed would be
        // noticed.
        for (int i = 0; i < 5; ++i)
            BattleRandom::Instance().Range(0, 9);
        GameTimer::Instance().Initialize();
        // One update of 1 second: the checks later expect gameTime 1 and frameCount 1.
        GameTimer::Instance().UpdateTime(DFloat(1));
        spawner.value = 1;
        manager.value = 2;
        elements.value = 3;
    }
    // The bytes are static and would otherwise be found by the next test that calls Initialize.
    void TearDown() override { DataCenter::mementoBytes.reset(); }

    // Every global object moved away from the recorded state.
    void Disturb()
    {
        BattleRandom::Instance().Initialize(1);
        GameTimer::Instance().Initialize();
        spawner.value = manager.value = elements.value = 0;
    }

    Caretaker caretaker;
    NumberHolder spawner, manager, elements;
};

TEST_F(CaretakerTest, ReadPutsEveryGlobalObjectBackAndBuildsEntitiesBeforePostBuilding)
{
    // The writer already holds the global objects' records. Entities are added by hand before
    // Serialize, which makes the buffer.
    std::unique_ptr<MementoWriter> writer = caretaker.PrepareWrite();
    MementoContainer::MementoList entities;
    for (std::uint64_t id : {5u, 6u}) {
        auto record = std::make_unique<StepRecord>();
        record->owerId = id;
        entities.push_back(std::move(record));
    }
    writer->SetEntityMementoList(std::move(entities));
    writer->Serialize();
    // The sixth draw after seed 77, taken once the snapshot is made. The restored generator has to
    // give this same number.
    int nextDraw = BattleRandom::Instance().Range(0, 1000);
    BattleRandom::Instance().Initialize(77);
    for (int i = 0; i < 5; ++i)
        BattleRandom::Instance().Range(0, 9);

    Disturb();
    caretaker.Read(writer->GetBuffer());
    EXPECT_EQ(BattleRandom::Instance().GetSeed(), 77);
    // Checked before the next draw, which would raise the count to 6.
    EXPECT_EQ(BattleRandom::Instance().callCount(), 5u);
    EXPECT_EQ(BattleRandom::Instance().Range(0, 1000), nextDraw);
    EXPECT_EQ(GameTimer::Instance().gameTime, DFloat(1));
    EXPECT_EQ(GameTimer::Instance().frameCount, 1);
    EXPECT_EQ(spawner.value, 1u);
    EXPECT_EQ(manager.value, 2u);
    EXPECT_EQ(elements.value, 3u);
    // Both entities are built before either is post-built, so PostBuild may look for other
    // entities of the snapshot.
    EXPECT_EQ(steps, (std::vector<std::string>{"build 5", "build 6", "post 5", "post 6"}));
}

// The restore goes generator, spawner, clock, and then the manager. The clock's record has the
// wrong class, so the first two keep their restored values and the manager isn't reached: nothing
// is rolled back.
TEST_F(CaretakerTest, AFaultStopsTheRestoreWhereItIs)
{
    MementoWriter writer;
    writer.Initialize();
    writer.SetBattleRandomMemento(std::make_unique<BattleRandomMemento>(77, 5));
    writer.SetAISpawnerMemento(std::make_unique<SampleBaseRecord>());
    writer.SetGameTimerMemento(std::make_unique<SampleBaseRecord>()); // the wrong class
    writer.SetBattleManagerMemento(std::make_unique<SampleBaseRecord>());
    writer.SetElemManagerMemento(std::make_unique<SampleBaseRecord>());
    writer.Serialize();
    Disturb();
    // 9 differs from the 0 in the records, so a holder that was restored can be told from one that
    // was left alone.
    spawner.value = 9;
    manager.value = 9;

    EXPECT_THROW(caretaker.Read(writer.GetBuffer()), SnapshotError);
    EXPECT_EQ(BattleRandom::Instance().GetSeed(), 77); // restored before the fault
    EXPECT_EQ(spawner.value, 0u);
    EXPECT_EQ(manager.value, 9u); // after it: untouched
}

TEST_F(CaretakerTest, InitializeClearsTheDataStoreOnlyAfterASuccessfulRead)
{
    caretaker.Initialize(); // none: nothing happens
    EXPECT_FALSE(DataCenter::mementoBytes.has_value());

    DataCenter::mementoBytes = std::string("not a snapshot");
    // Bytes that can't be read don't make Initialize throw, and they stay in the store.
    caretaker.Initialize();
    EXPECT_EQ(DataCenter::mementoBytes, std::string("not a snapshot"));

    std::unique_ptr<MementoWriter> writer = caretaker.Write();
    DataCenter::mementoBytes = std::string(writer->GetBuffer().begin(), writer->GetBuffer().end());
    Disturb();
    caretaker.Initialize();
    EXPECT_FALSE(DataCenter::mementoBytes.has_value());
    EXPECT_EQ(elements.value, 3u);
}

// Keeps a copy of each request in a vector owned by the test, which must outlive this object.
class RecordingSend : public ISendProtocol {
public:
    explicit RecordingSend(std::vector<Network::NetworkReqData>& sent_) : sent(sent_) {}
    void SendRequest(const Network::NetworkReqData& reqData) override { sent.push_back(reqData); }

private:
    std::vector<Network::NetworkReqData>& sent;
};

// Drives the component's per-frame update from a test.
class PumpedCaretaker : public Caretaker {
public:
    void Pump() { Update(); }
};

TEST_F(CaretakerTest, ThreadedWriteGoesOutFromTheMainThreadUpdate)
{
    std::vector<Network::NetworkReqData> sent;
    Network::NetworkManager::sendProtocol = std::make_unique<RecordingSend>(sent);
    DataCenter::sessionId = "session-3";
    PumpedCaretaker sender;
    sender.SetRecordable(Caretaker::Global::AISpawner, &spawner);
    sender.SetRecordable(Caretaker::Global::BattleManager, &manager);
    sender.SetRecordable(Caretaker::Global::ElemManager, &elements);

    sender.ThreadWriteAndSend();
    // Sending happens inside Update, so the loop pumps until the other thread's result has gone
    // out. It gives up after 5000 rounds of at least 1 ms each, so a lost write ends as a failed
    // check and not as a hang.
    for (int i = 0; i < 5000 && sent.empty(); ++i) {
        sender.Pump();
        if (sent.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The static protocol refers to the local vector, so it is dropped before the first ASSERT,
    // which can leave the function early.
    Network::NetworkManager::sendProtocol.reset();
    DataCenter::sessionId.clear();

    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].needResponse);
    const auto& request = dynamic_cast<const gateproto::SendStateReq&>(*sent[0].Request);
    EXPECT_EQ(request.session_id(), "session-3");
    MementoReader reader;
    reader.SetBuffer(std::vector<std::uint8_t>(request.state_bytes().begin(), request.state_bytes().end()));
    // This only fills the reader. The global objects aren't touched, so the sent bytes are checked
    // by themselves.
    reader.Deserialize();
    EXPECT_EQ(dynamic_cast<const BattleRandomMemento&>(*reader.GetBattleRandomMemento()).seed, 77);
    EXPECT_EQ(dynamic_cast<const SampleBaseRecord&>(*reader.GetElemManagerMemento()).owerId, 3u);
}

} // namespace
