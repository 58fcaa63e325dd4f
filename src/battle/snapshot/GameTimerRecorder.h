#pragma once

#include "battle/snapshot/IRecordable.h"

class GameTimer;

// Takes the battle clock into snapshots through a GameTimerMemento.
class GameTimerRecorder : public IRecordable {
public:
    explicit GameTimerRecorder(GameTimer& timer_) : timer(timer_) {}

    std::unique_ptr<IMemento> Record() override;
    // SnapshotError for a record of another class.
    void Restore(const IMemento& memento) override;

private:
    GameTimer& timer;
};
