#pragma once

#include "battle/input/IInputSend.h"
#include "battle/input/InputData.h"
#include "battle/input/InputStateMemento.h"
#include "battle/input/InputType.h"
#include "battle/player/PlayerComponentBase.h"

#include <memory>

class StateTrace;

// A player's buttons: the held state and the sender of its local changes.
// Every player gets a sender; only the local player's is ever asked to send.
// Received codes and the bots' presses apply through CommandInput inside the
// simulation step.
class InputHandle : public PlayerComponentBase {
public:
    // Stores the owner, then takes the sender of the battle mode: normal,
    // replay, or the tutorial's for anything else.
    void Initialize(Player* player) override;

    InputData& curInput() { return m_curInputTmp; }
    const InputData& curInput() const { return m_curInputTmp; }

    // Hands the code type × 2 + state to the sender.
    void SendInput(InputType type, ButtonState state);
    // Hands a code (a quick-chat code) to the sender unchanged.
    void SendInputNoFormat(int code);
    static int format(InputType type, ButtonState state)
    {
        return static_cast<int>(type) * 2 + static_cast<int>(state);
    }
    // Codes 0 to 7 press (even) or release (odd) one button; every other
    // code leaves the buttons unchanged.
    void CommandInput(int code);
    // button = code / 2, pressed = code even; false (button -1) unless the
    // button is 0 to 3.
    static bool parse(int code, int& button, bool& pressed);
    // All four released and the lock cleared.
    void Clear() { m_curInputTmp.Clear(); }

    virtual InputStateMemento Record() const;
    // The four buttons from the record; the lock stays (the buffs restore it).
    virtual void Restore(const InputStateMemento& memento);

    void AddToTrace(StateTrace& trace) const { m_curInputTmp.AddToTrace(trace); }

    // Where this player's button changes go.
    std::unique_ptr<IInputSend> inputSend;

private:
    InputData m_curInputTmp;
};
