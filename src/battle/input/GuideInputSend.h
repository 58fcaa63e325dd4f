#pragma once

#include "battle/input/IInputSend.h"
#include "engine/Ref.h"

class Player;

// The tutorial's sender: the code applies to the local player at once, in
// the rendered frame in which the button changed.
class GuideInputSend : public IInputSend {
public:
    void InputSend(int code) override;

private:
    // Taken from the roster on first use and again whenever it is gone.
    Engine::Ref<Player> _localPlayer;
};
