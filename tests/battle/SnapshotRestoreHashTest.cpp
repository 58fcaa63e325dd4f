// A client that joins a battle under way restores the snapshot that another
// client wrote at some step and must then compute, step by step, the very
// states of the battle that everyone else goes on computing: six scripted
// characters on Map_WindValley, restored at points over the battle, equal
// to the uninterrupted run at every later step.
#include "SnapshotRestoreSupport.h"

namespace battletest {
namespace {

// The battle has no bots: its spawner records that there is nothing to
// record.
class NoBotsMemento : public IMemento {};
class RecordableSpawner : public RecordingSpawner, public IRecordable {
public:
    std::unique_ptr<IMemento> Record() override { return std::make_unique<NoBotsMemento>(); }
    void Restore(const IMemento&) override {}
};

// Restore points over the battle: early, both physics phases (a battle
// step runs one or two world steps), mid-fight with burst balloons and a
// drawn crown, late with dead and revived characters.
// QUORVEL_DUMP_RESTORE=1 shows the fields of the first step that differs.
class SnapshotRestorePoints : public SnapshotRestoreTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        SnapshotRestoreTest::SetUp();
        Engine::ClassRegistry::Register<RecordableSpawner>("AISpawner");
        MementoRegistry::Instance().Register<NoBotsMemento>("NoBotsMemento");
    }
};

TEST_P(SnapshotRestorePoints, RestoredBattleComputesTheLiveStatesFromItsSnapshotOn)
{
    const int at = GetParam();
    Trace live = Live(at);
    ASSERT_EQ(live.hashes.size(), static_cast<std::size_t>(kSnapshotBattleSteps));
    ASSERT_FALSE(live.snapshot.empty()) << "the battle sent its snapshot";
    Trace restored = Restored(live.snapshot, at);
    ASSERT_FALSE(DataCenter::mementoBytes.has_value()) << "the snapshot was read";
    // The snapshot was written inside its step: the restored battle's first
    // step finishes it, and it runs to the battle's end.
    ASSERT_EQ(restored.hashes.size(), static_cast<std::size_t>(kSnapshotBattleSteps - at + 1));
    EXPECT_EQ(FirstDifference(live, restored, at), "");
}

INSTANTIATE_TEST_SUITE_P(Steps, SnapshotRestorePoints, ::testing::Values(12, 120, 121, 233, 318));

} // namespace
} // namespace battletest
