/*
 * Turns a tree move into held buttons: OnEnter sends the Down commands and OnExit the Up commands
 * through one helper, while OnExecute keeps reporting that the move is running.
 */
#include "ai/AIMoveActions.h"

#include "ai/AIEntityWorkingData.h"
#include "battle/GameTimer.h"
#include "battle/input/InputHandle.h"
#include "battle/player/Player.h"

void AIMoveAction::Command(BT::BTWorkingData& wData, ButtonState state) const
{
    const auto* data = wData.As<AIEntityWorkingData>();
    // Without a bot or its input handle, both pressing and releasing do nothing.
    if (data == nullptr || data->player == nullptr || data->player->comRef.inputHandle == nullptr)
        return;
    InputHandle* input = data->player->comRef.inputHandle.get();
    for (InputType type : buttons)
        input->CommandInput(InputHandle::format(type, state));
}

void AIMoveAction::OnEnter(BT::BTWorkingData& wData)
{
    if (GameTimer::Instance().restoreWorld)
        return;
    Command(wData, ButtonState::Down);
}

std::int32_t AIMoveAction::OnExecute(BT::BTWorkingData&) { return BT::BTRunningStatus::EXECUTING; }

void AIMoveAction::OnExit(BT::BTWorkingData& wData) { Command(wData, ButtonState::Up); }
