/*
 * Keeps the owner's isDamageless flag true while at least one buff of this kind is held, and ends
 * each buff through its timer.
 */
#include "battle/buffs/Damageless.h"

#include "battle/buffs/BridgeData.h"
#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/DamagelessMmt.h"

namespace Buffs {

Damageless::Damageless(BuffManager* manager, DFloat time)
    : Buff(manager, BuffTypes::Damageless, SubBuffTypes::None, 0, nullptr)
{
    m_timer = std::make_shared<Timer>(time, WhileHeld(&Damageless::RemoveEffect));
}

void Damageless::AddEffect()
{
    if (!Join())
        return;
    bridgeData().isDamageless = true;
}

void Damageless::RemoveEffect()
{
    if (!Leave())
        return;
    // Recomputed rather than cleared, since another harmlessness may still run; Leave has to come
    // first.
    bridgeData().isDamageless = manager()->Contains(BuffTypes::Damageless);
}

std::unique_ptr<IMemento> Damageless::Record() { return NewRecord<DamagelessMmt>(); }

void Damageless::Restore(const IMemento& memento)
{
    const auto& record = RecordOf<DamagelessMmt>(memento);
    // Build made this buff with a time of 0, so the recorded time must be in place before it
    // starts.
    LiveTimer().Reset(record.remainTime);
    AddEffect();
}

} // namespace Buffs
