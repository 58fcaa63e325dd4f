/*
 * Adapts the battle clock to the snapshot interface: the clock's own Record and Restore do the
 * work, once the record's class is checked.
 */
#include "battle/snapshot/GameTimerRecorder.h"

#include "battle/GameTimer.h"
#include "battle/snapshot/SnapshotError.h"

std::unique_ptr<IMemento> GameTimerRecorder::Record() { return std::make_unique<GameTimerMemento>(timer.Record()); }

void GameTimerRecorder::Restore(const IMemento& memento)
{
    const auto* record = dynamic_cast<const GameTimerMemento*>(&memento);
    if (record == nullptr)
        throw SnapshotError("the battle clock needs a GameTimerMemento");
    timer.Restore(*record);
}
