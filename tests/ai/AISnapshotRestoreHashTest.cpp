// A solo room with its bots restored from a snapshot: one scripted human and
// the room's bots (initial ones, timed ones, revivals and decisions under
// way) on Map_WindValley, equal to the uninterrupted run at every step after
// the restore. QUORVEL_DUMP_RESTORE=1 shows the fields of the first step
// that differs.
#include "../battle/SnapshotRestoreSupport.h"

#include "ai/AIComponents.h"
#include "battle/BattleHandOver.h"

namespace battletest {
namespace {

class AISnapshotRestorePoints : public SnapshotRestoreTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        SnapshotRestoreTest::SetUp();
        RegisterAIComponents();
        BattleHandOver::Install();
        humans = {31};
    }
    void TearDown() override
    {
        IBattleHandOver::Register(nullptr);
        DataCenter::UIBlackBoard().aiRealData.Clear();
        SnapshotRestoreTest::TearDown();
    }
};

TEST_P(AISnapshotRestorePoints, RestoredRoomWithBotsComputesTheLiveStates)
{
    const int at = GetParam();
    Trace live = Live(at);
    ASSERT_EQ(live.hashes.size(), static_cast<std::size_t>(kSnapshotBattleSteps));
    ASSERT_GT(PlayerManager::Instance()->GetAllPlayers().size(), 1u) << "bots joined";
    ASSERT_FALSE(live.snapshot.empty()) << "the battle sent its snapshot";
    Trace restored = Restored(live.snapshot, at);
    ASSERT_FALSE(DataCenter::mementoBytes.has_value()) << "the snapshot was read";
    ASSERT_EQ(restored.hashes.size(), static_cast<std::size_t>(kSnapshotBattleSteps - at + 1));
    EXPECT_EQ(FirstDifference(live, restored, at), "");
}

INSTANTIATE_TEST_SUITE_P(Steps, AISnapshotRestorePoints, ::testing::Values(40, 121, 250));

} // namespace
} // namespace battletest
