/*
 * Splits a player's input into two paths: SendInput hands a code to the battle mode's sender and
 * changes no button here, while CommandInput applies a code to the held state. Record and Restore
 * carry that state through snapshots.
 */
#include "battle/input/InputHandle.h"

#include "battle/input/GuideInputSend.h"
#include "battle/input/NormalInputSend.h"
#include "battle/input/ReplayInputSend.h"
#include "data/DataCenter.h"

void InputHandle::Initialize(Player* player)
{
    PlayerComponentBase::Initialize(player);
    switch (DataCenter::UIBlackBoard().BattleMode) {
    case LevelMode::Normal: inputSend = std::make_unique<NormalInputSend>(); break;
    case LevelMode::Replay: inputSend = std::make_unique<ReplayInputSend>(); break;
    default: inputSend = std::make_unique<GuideInputSend>(); break;
    }
}

void InputHandle::SendInput(InputType type, ButtonState state) { SendInputNoFormat(format(type, state)); }

void InputHandle::SendInputNoFormat(int code)
{
    if (inputSend)
        inputSend->InputSend(code);
}

void InputHandle::CommandInput(int code)
{
    int button = code / 2; // truncates toward zero: -1 releases left
    // The cast turns a negative button into a huge number, so one comparison rejects both sides:
    // code 8 gives button 4, code -2 gives -1.
    if (static_cast<unsigned>(button) > 3u)
        return;
    // Code 5 is button 2 with remainder 1, so up is released.
    m_curInputTmp.SetByType(static_cast<InputType>(button), code % 2 == 0);
}

bool InputHandle::parse(int code, int& button, bool& pressed)
{
    button = code / 2;
    pressed = code % 2 == 0;
    if (button >= 0 && button <= 3)
        return true;
    button = -1;
    return false;
}

InputStateMemento InputHandle::Record() const { return InputStateMemento{m_curInputTmp.ConvertToUint()}; }

void InputHandle::Restore(const InputStateMemento& memento) { m_curInputTmp.ConvertFromUint(memento.inputState); }
