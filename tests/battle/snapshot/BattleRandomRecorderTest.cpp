/*
 * Records a used BattleRandom, restores the record into another generator and checks that both go
 * on with equal draws. A record holds the seed and the number of calls, and a record of the wrong
 * class must be refused.
 */
#include "battle/snapshot/BattleRandomRecorder.h"
#include "battle/GameTimerMemento.h"
#include "battle/snapshot/BattleRandomMemento.h"
#include "battle/snapshot/SnapshotError.h"
#include "random/BattleRandom.h"

#include <gtest/gtest.h>

namespace {

TEST(BattleRandomRecorder, RestoredGeneratorContinuesWithTheSameDraws)
{
    BattleRandom original;
    original.Initialize(20260);
    for (int i = 0; i < 700; ++i) // past one regeneration of the state vector
        original.Range(0, 1000);
    original.Range(DFloat(1), DFloat(5));

    BattleRandomRecorder recorder(original);
    std::unique_ptr<IMemento> record = recorder.Record();
    const auto& memento = dynamic_cast<const BattleRandomMemento&>(*record);
    EXPECT_EQ(memento.seed, 20260);
    EXPECT_EQ(memento.callCount, original.callCount());

    BattleRandom restored;
    restored.Initialize(5); // whatever it held before is replaced
    restored.Range(0, 10);
    BattleRandomRecorder(restored).Restore(*record);
    EXPECT_EQ(restored.GetSeed(), 20260);
    EXPECT_EQ(restored.callCount(), original.callCount());
    // Both kinds of draw advance the generator, so they are mixed here in the same order on both
    // sides. One draw too many or too few would put the later numbers out of step.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(restored.Range(-1000, 1000), original.Range(-1000, 1000));
        EXPECT_EQ(restored.Range(DFloat(0), DFloat(3)), original.Range(DFloat(0), DFloat(3)));
    }
    EXPECT_EQ(restored.callCount(), original.callCount());
}

TEST(BattleRandomRecorder, RecordOfAnotherClassIsRefused)
{
    BattleRandom random;
    random.Initialize(9);
    random.Range(0, 10);
    EXPECT_THROW(BattleRandomRecorder(random).Restore(GameTimerMemento{}), SnapshotError);
    // Seed 9 and one call, as before: the class is checked before anything is changed.
    EXPECT_EQ(random.GetSeed(), 9);
    EXPECT_EQ(random.callCount(), 1u);
}

} // namespace
