/*
 * Locks the owner's input while at least one buff of this kind is held, writing the state both to
 * the bridge data and to the buttons currently in the input handle.
 */
#include "battle/buffs/ForbidInput.h"

#include "battle/buffs/BridgeData.h"
#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/ForbidInputMmt.h"
#include "battle/player/Player.h"

namespace Buffs {

namespace {

// The lock flag of the owner's current buttons follows the bridge flag.
void SetInputLock(Player* player, bool locked)
{
    // Without a player or an input handle only the bridge flag carries the lock.
    if (player != nullptr && player->comRef.inputHandle)
        player->comRef.inputHandle->curInput().isForbidInput = locked;
}

} // namespace

ForbidInput::ForbidInput(BuffManager* manager, DFloat time)
    : Buff(manager, BuffTypes::ForbidInput, SubBuffTypes::None, 0, nullptr)
{
    m_timer = std::make_shared<Timer>(time, WhileHeld(&ForbidInput::RemoveEffect));
}

void ForbidInput::AddEffect()
{
    if (!Join())
        return;
    bridgeData().isForbidInput = true;
    SetInputLock(owner(), true);
}

void ForbidInput::RemoveEffect()
{
    if (!Leave())
        return;
    // Taken once after Leave and written to both places, so they cannot disagree: of two locks
    // with 2 and 5 left, the end of the first keeps both flags true.
    const bool locked = manager()->Contains(BuffTypes::ForbidInput);
    bridgeData().isForbidInput = locked;
    SetInputLock(owner(), locked);
}

std::unique_ptr<IMemento> ForbidInput::Record() { return NewRecord<ForbidInputMmt>(); }

void ForbidInput::Restore(const IMemento& memento)
{
    const auto& record = RecordOf<ForbidInputMmt>(memento);
    LiveTimer().Reset(record.remainTime);
    AddEffect();
}

} // namespace Buffs
