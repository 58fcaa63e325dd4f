#pragma once

#include "battle/input/InputStateMemento.h"
#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"

// The held buttons of a player as a snapshot record; a snapshot names it
// "InputStateMemento", with its one property inputState.
class InputStateRecord : public IMemento {
public:
    InputStateMemento state;

    InputStateRecord() = default;
    explicit InputStateRecord(const InputStateMemento& state_) : state(state_) {}

    void Transfer(MementoArchive& archive) override { archive.Value("inputState", state.inputState); }
};
