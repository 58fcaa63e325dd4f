/*
 * Fades an acceleration factor back to 1 over the buff's life. Joining, leaving and the timer's
 * step callback each trigger a recompute of the id, which resets the bridge field and calls Apply
 * on each listed buff of that id; this one derives its factor from the time left.
 * AcceleratedSpeedScale uses the same id and field, so both classes must keep the same reset and
 * combining rule.
 */
#include "battle/buffs/AccSpeedScalePlayer.h"

#include "battle/StateTrace.h"
#include "battle/buffs/AccSpeedScalePlayerMmt.h"
#include "battle/buffs/BridgeData.h"
#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/CombineRules.h"
#include "battle/timers/TickTImer.h"

namespace Buffs {

AccSpeedScalePlayer::AccSpeedScalePlayer(BuffManager* manager, DFloat time, DFloat value)
    : Buff(manager, BuffTypes::AcceleratedSpeedScale, SubBuffTypes::AccSpeedScale_Player, 0, nullptr),
      m_time(time),
      m_value(value)
{
    m_timer = std::make_shared<TickTImer>(time, WhileHeld(&AccSpeedScalePlayer::valueTick),
                                          WhileHeld(&AccSpeedScalePlayer::RemoveEffect));
}

void AccSpeedScalePlayer::AddEffect()
{
    if (!CanStart())
        return;
    if (manager()->Contains(BuffTypes::AcceleratedSpeedScale, SubBuffTypes::AccSpeedScale_Player)) {
        // Marks the buff done, so the manager can release it; a buff that is neither valid nor
        // done stays owned.
        Refuse();
        return;
    }
    Join();
    EffectsCalculateHelper(true);
}

void AccSpeedScalePlayer::RemoveEffect()
{
    if (Leave())
        EffectsCalculateHelper(true);
}

void AccSpeedScalePlayer::valueTick(DFloat) { EffectsCalculateHelper(true); }

void AccSpeedScalePlayer::ResetRelBriData() { bridgeData().acceleratedSpeedScale = DVector2(1, 1); }

void AccSpeedScalePlayer::Apply()
{
    DFloat u = m_value;
    // A zero duration would divide by zero, so the full value is used then. Otherwise value 3,
    // time 4 and 1 remaining give 1 + (2 * 1) / 4 = 1.5.
    if (m_time != DFloat::Zero)
        u = DFloat::One + ((m_value - DFloat::One) * RemainingTime()) / m_time;
    BridgeData& data = bridgeData();
    data.acceleratedSpeedScale = MaxUnlessNeutral(data.acceleratedSpeedScale, DVector2(1, 1) * u);
}

std::unique_ptr<IMemento> AccSpeedScalePlayer::Record()
{
    auto record = NewRecord<AccSpeedScalePlayerMmt>();
    record->time = m_time;
    record->value = m_value;
    return record;
}

void AccSpeedScalePlayer::Restore(const IMemento& memento)
{
    const auto& record = RecordOf<AccSpeedScalePlayerMmt>(memento);
    m_time = record.time;
    m_value = record.value;
    // The values and the timer must be set before AddEffect, which applies them at once.
    LiveTimer().Reset(record.remainTime);
    AddEffect();
}

void AccSpeedScalePlayer::AddToTrace(StateTrace& trace) const
{
    Buff::AddToTrace(trace);
    trace.Field("time", m_time);
    trace.Field("value", m_value);
}

} // namespace Buffs
