#pragma once

#include "battle/input/IInputSend.h"

// The sender of a network battle: the code goes to the gate server (command
// 521, no answer awaited). Nothing is sent without a battle manager or after
// the battle's end.
class NormalInputSend : public IInputSend {
public:
    void InputSend(int code) override;
};
