/*
 * Contributes a timed per-axis acceleration factor to the owner's bridge data. Joining and leaving
 * both rebuild the field from (1, 1) by folding in each listed buff of the id, including those of
 * AccSpeedScalePlayer, which shares the id.
 */
#include "battle/buffs/AcceleratedSpeedScale.h"

#include "battle/StateTrace.h"
#include "battle/buffs/AcceleratedSpeedScaleMmt.h"
#include "battle/buffs/BridgeData.h"
#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/CombineRules.h"

namespace Buffs {

AcceleratedSpeedScale::AcceleratedSpeedScale(BuffManager* manager, DFloat time, DVector2 value)
    : Buff(manager, BuffTypes::AcceleratedSpeedScale, SubBuffTypes::None, 0, nullptr), m_value(value)
{
    m_timer = std::make_shared<Timer>(time, WhileHeld(&AcceleratedSpeedScale::RemoveEffect));
}

void AcceleratedSpeedScale::AddEffect()
{
    if (Join())
        EffectsCalculateHelper(true);
}

void AcceleratedSpeedScale::RemoveEffect()
{
    // Runs after the buff has left the collection, so its factor no longer counts; with no other
    // buff of the id the field stays at (1, 1).
    if (Leave())
        EffectsCalculateHelper(true);
}

// Whichever buff triggers the recompute does the reset, so this must match AccSpeedScalePlayer's.
void AcceleratedSpeedScale::ResetRelBriData() { bridgeData().acceleratedSpeedScale = DVector2(1, 1); }

void AcceleratedSpeedScale::Apply()
{
    BridgeData& data = bridgeData();
    data.acceleratedSpeedScale = MaxUnlessNeutral(data.acceleratedSpeedScale, m_value);
}

std::unique_ptr<IMemento> AcceleratedSpeedScale::Record()
{
    auto record = NewRecord<AcceleratedSpeedScaleMmt>();
    record->value = m_value;
    return record;
}

void AcceleratedSpeedScale::Restore(const IMemento& memento)
{
    const auto& record = RecordOf<AcceleratedSpeedScaleMmt>(memento);
    m_value = record.value;
    LiveTimer().Reset(record.remainTime);
    AddEffect();
}

void AcceleratedSpeedScale::AddToTrace(StateTrace& trace) const
{
    Buff::AddToTrace(trace);
    trace.Field("value", m_value);
}

} // namespace Buffs
