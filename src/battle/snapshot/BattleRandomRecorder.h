#pragma once

#include "battle/snapshot/IRecordable.h"

class BattleRandom;

// Takes the battle random generator into snapshots. The generator sits below
// the battle, so its record is made and read here from its seed and draw count.
class BattleRandomRecorder : public IRecordable {
public:
    explicit BattleRandomRecorder(BattleRandom& random_);

    // A BattleRandomMemento of the seed and the draw count.
    std::unique_ptr<IMemento> Record() override;
    // Reseeds with the recorded seed, then draws Range(0, 100) as many times
    // as recorded, so the generator continues exactly where it was.
    // SnapshotError for a record of another class.
    void Restore(const IMemento& memento) override;

private:
    BattleRandom& random;
};
