#pragma once

#include "battle/input/IInputSend.h"

// The sender of a replay: the recorded frames carry every input, so nothing
// leaves.
class ReplayInputSend : public IInputSend {
public:
    void InputSend(int) override {}
};
