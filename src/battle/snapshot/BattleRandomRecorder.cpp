/*
 * Saves a random generator as its seed and draw count, and brings it back by reseeding it and
 * repeating that many draws.
 */
#include "battle/snapshot/BattleRandomRecorder.h"

#include "battle/snapshot/BattleRandomMemento.h"
#include "battle/snapshot/SnapshotError.h"
#include "random/BattleRandom.h"

BattleRandomRecorder::BattleRandomRecorder(BattleRandom& random_) : random(random_) {}

std::unique_ptr<IMemento> BattleRandomRecorder::Record()
{
    return std::make_unique<BattleRandomMemento>(random.GetSeed(), random.callCount());
}

void BattleRandomRecorder::Restore(const IMemento& memento)
{
    const auto* record = dynamic_cast<const BattleRandomMemento*>(&memento);
    if (record == nullptr)
        throw SnapshotError("the battle random generator needs a BattleRandomMemento");
    random.Initialize(record->seed);
    // The drawn values are dropped; a callCount of 3 draws three times, so restoring costs more
    // the longer the battle had run.
    for (std::uint32_t i = 0; i < record->callCount; ++i)
        random.Range(0, 100);
}
