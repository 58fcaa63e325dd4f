/*
 * Sets the isProtected flag and the invincible effect, and hands the actual immunity and
 * harmlessness to two companion buffs that run on their own timers.
 */
#include "battle/buffs/Protection.h"

#include "battle/buffs/BridgeData.h"
#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/DamageImmune.h"
#include "battle/buffs/Damageless.h"
#include "battle/buffs/ProtectionMmt.h"

namespace Buffs {

Protection::Protection(BuffManager* manager, DFloat protectionTime)
    : Buff(manager, BuffTypes::Protection, SubBuffTypes::None, 0, nullptr)
{
    m_timer = std::make_shared<Timer>(protectionTime, WhileHeld(&Protection::RemoveEffect));
}

void Protection::AddEffect() { Start(true); }

void Protection::Start(bool withCompanions)
{
    if (!Join())
        return;
    BridgeData& data = bridgeData();
    // Only the first of several overlapping protections starts the effect, so the old flag has to
    // be read before it is set.
    if (!data.isProtected)
        PlayEffect(PlayerEffect::Ani::Invincible);
    data.isProtected = true;
    if (!withCompanions)
        return;
    // Added after this buff's timer, so the owner's timer manager (newest
    // first) ends them in the same step as this one.
    const DFloat remaining = RemainingTime();
    manager()->Make<DamageImmune>(remaining)->AddEffect();
    manager()->Make<Damageless>(remaining)->AddEffect();
}

void Protection::RemoveEffect()
{
    // The companions are not touched here: removing a protection early leaves them to run out by
    // themselves.
    if (!Leave())
        return;
    BridgeData& data = bridgeData();
    // The flag drops and the effect stops only when no other protection is left in the manager.
    data.isProtected = manager()->Contains(BuffTypes::Protection);
    if (!data.isProtected)
        StopEffect(PlayerEffect::Ani::Invincible);
}

std::unique_ptr<IMemento> Protection::Record() { return NewRecord<ProtectionMmt>(); }

void Protection::Restore(const IMemento& memento)
{
    const auto& record = RecordOf<ProtectionMmt>(memento);
    LiveTimer().Reset(record.remainTime);
    // The companions have records of their own, so making them here as well would double them.
    Start(false);
}

} // namespace Buffs
