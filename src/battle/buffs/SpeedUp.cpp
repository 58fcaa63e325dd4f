/*
 * Turns the owner's isSpeedUp flag and trail on with the first buff and off with the last. The
 * flag is shared by overlapping buffs, so they don't stack.
 */
#include "battle/buffs/SpeedUp.h"

#include "battle/buffs/BridgeData.h"
#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/SpeedUpMmt.h"
#include "battle/player/Player.h"

namespace Buffs {

SpeedUp::SpeedUp(BuffManager* manager, DFloat time) : Buff(manager, BuffTypes::SpeedUp, SubBuffTypes::None, 0, nullptr)
{
    m_timer = std::make_shared<Timer>(time, WhileHeld(&SpeedUp::RemoveEffect));
}

void SpeedUp::AddEffect()
{
    if (!Join())
        return;
    BridgeData& data = bridgeData();
    // Tested before the flag is set, so a second buff doesn't start the trail again.
    if (!data.isSpeedUp)
        PlayEffect(PlayerEffect::Ani::Trail);
    data.isSpeedUp = true;
}

void SpeedUp::RemoveEffect()
{
    if (!Leave())
        return;
    BridgeData& data = bridgeData();
    // Asked after Leave, so this buff no longer counts; another SpeedUp still held keeps flag and
    // trail.
    data.isSpeedUp = manager()->Contains(BuffTypes::SpeedUp);
    if (!data.isSpeedUp)
        StopEffect(PlayerEffect::Ani::Trail);
}

std::unique_ptr<IMemento> SpeedUp::Record() { return NewRecord<SpeedUpMmt>(); }

void SpeedUp::Restore(const IMemento& memento)
{
    const auto& record = RecordOf<SpeedUpMmt>(memento);
    LiveTimer().Reset(record.remainTime);
    AddEffect();
}

} // namespace Buffs
