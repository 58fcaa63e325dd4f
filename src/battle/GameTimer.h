#pragma once

#include "battle/GameTimerMemento.h"
#include "math/DFloat.h"

#include <cstdint>
#include <string>

// The battle clock: battle time elapsed, the length of the current step, the
// steps taken and the pending snapshot restore. One process-wide object made
// on first use; each battle resets it.
class GameTimer {
public:
    static GameTimer& Instance();

    DFloat gameTime;
    DFloat deltaTime;
    std::int32_t frameCount = 0;
    // A snapshot restore is pending: the clock stands still.
    bool restoreWorld = false;

    // Time, step and count to 0; the restore flag stays.
    void Initialize();
    // One step of dt, unless a restore is pending.
    void UpdateTime(DFloat dt);
    void SetRestoreWorldState(bool state) { restoreWorld = state; }
    GameTimerMemento Record() const;
    // Takes the three recorded values back; the restore flag stays.
    void Restore(const GameTimerMemento& memento);
    std::string ToString() const;
};
