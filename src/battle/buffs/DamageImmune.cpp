/*
 * Keeps the owner's isDamageImmune flag true while at least one buff of this kind is held; the
 * timer's end runs RemoveEffect.
 */
#include "battle/buffs/DamageImmune.h"

#include "battle/buffs/BridgeData.h"
#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/DamageImmuneMmt.h"

namespace Buffs {

DamageImmune::DamageImmune(BuffManager* manager, DFloat time)
    : Buff(manager, BuffTypes::DamageImmune, SubBuffTypes::None, 0, nullptr)
{
    m_timer = std::make_shared<Timer>(time, WhileHeld(&DamageImmune::RemoveEffect));
}

void DamageImmune::AddEffect()
{
    if (!Join())
        return;
    bridgeData().isDamageImmune = true;
}

void DamageImmune::RemoveEffect()
{
    if (!Leave())
        return;
    // Asked after Leave, so that this buff no longer counts: when the first of two overlapping
    // immunities ends, the flag stays true until the second ends too.
    bridgeData().isDamageImmune = manager()->Contains(BuffTypes::DamageImmune);
}

std::unique_ptr<IMemento> DamageImmune::Record() { return NewRecord<DamageImmuneMmt>(); }

void DamageImmune::Restore(const IMemento& memento)
{
    const auto& record = RecordOf<DamageImmuneMmt>(memento);
    LiveTimer().Reset(record.remainTime);
    AddEffect();
}

} // namespace Buffs
