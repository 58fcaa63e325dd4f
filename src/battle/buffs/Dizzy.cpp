/*
 * Marks the owner as dizzy, shows the effect once however many dazes overlap, and gives each newly
 * added daze a button lock of equal length.
 */
#include "battle/buffs/Dizzy.h"

#include "battle/buffs/BridgeData.h"
#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/DizzyMmt.h"
#include "battle/buffs/ForbidInput.h"

namespace Buffs {

Dizzy::Dizzy(BuffManager* manager, DFloat time) : Buff(manager, BuffTypes::Dizzy, SubBuffTypes::None, 0, nullptr)
{
    m_timer = std::make_shared<Timer>(time, WhileHeld(&Dizzy::RemoveEffect));
}

void Dizzy::AddEffect() { Start(true); }

void Dizzy::Start(bool withCompanions)
{
    if (!Join())
        return;
    BridgeData& data = bridgeData();
    // Tested before the flag is set, so a second daze on top of a running one does not play the
    // effect again.
    if (!data.isDizzy)
        PlayEffect(PlayerEffect::Ani::Dizzy);
    data.isDizzy = true;
    // The lock's timer is newer than this one: both end in the same step.
    if (withCompanions)
        manager()->Make<ForbidInput>(RemainingTime())->AddEffect();
}

void Dizzy::RemoveEffect()
{
    // The lock is left to its own timer.
    if (!Leave())
        return;
    BridgeData& data = bridgeData();
    // With two dazes held, the end of the first leaves the flag true and the effect showing; the
    // last one to leave stops it.
    data.isDizzy = manager()->Contains(BuffTypes::Dizzy);
    if (!data.isDizzy)
        StopEffect(PlayerEffect::Ani::Dizzy);
}

std::unique_ptr<IMemento> Dizzy::Record() { return NewRecord<DizzyMmt>(); }

void Dizzy::Restore(const IMemento& memento)
{
    const auto& record = RecordOf<DizzyMmt>(memento);
    LiveTimer().Reset(record.remainTime);
    // Going through AddEffect here would make a second lock beside the one restored from its own
    // record.
    Start(false);
}

} // namespace Buffs
