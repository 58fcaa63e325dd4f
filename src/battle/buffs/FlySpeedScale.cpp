/*
 * Multiplies fading factors into the owner's flySpeedScale. Because each factor depends on the
 * time left, the product is rebuilt on every timer step as well as on joining and leaving.
 */
#include "battle/buffs/FlySpeedScale.h"

#include "battle/StateTrace.h"
#include "battle/buffs/BridgeData.h"
#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/FlySpeedScaleMmt.h"
#include "battle/timers/TickTImer.h"

namespace Buffs {

FlySpeedScale::FlySpeedScale(BuffManager* manager, DFloat time, DFloat value)
    : Buff(manager, BuffTypes::FlySpeedScale, SubBuffTypes::None, 0, nullptr), m_flytime(time), m_value(value)
{
    m_timer = std::make_shared<TickTImer>(time, WhileHeld(&FlySpeedScale::valueTick),
                                          WhileHeld(&FlySpeedScale::RemoveEffect));
}

void FlySpeedScale::AddEffect()
{
    if (Join())
        EffectsCalculateHelper(true);
}

void FlySpeedScale::RemoveEffect()
{
    if (Leave())
        EffectsCalculateHelper(true);
}

void FlySpeedScale::valueTick(DFloat) { EffectsCalculateHelper(true); }

// The neutral value of a product; starting from 0 would wipe out every factor.
void FlySpeedScale::ResetRelBriData() { bridgeData().flySpeedScale = DFloat::One; }

void FlySpeedScale::Apply()
{
    // Avoids dividing by a length of 0; the buff then leaves the product as it is.
    if (m_flytime == DFloat::Zero)
        return;
    BridgeData& data = bridgeData();
    // With value 3 and length 4, the factor is 3 at the start, 1 + (2 * 1) / 4 = 1.5 with 1 left,
    // and 1 at the end.
    data.flySpeedScale = data.flySpeedScale * (DFloat::One + ((m_value - DFloat::One) * RemainingTime()) / m_flytime);
}

std::unique_ptr<IMemento> FlySpeedScale::Record()
{
    auto record = NewRecord<FlySpeedScaleMmt>();
    record->flyTime = m_flytime;
    record->value = m_value;
    return record;
}

void FlySpeedScale::Restore(const IMemento& memento)
{
    const auto& record = RecordOf<FlySpeedScaleMmt>(memento);
    // Length and value must be set before AddEffect, which already recomputes with them.
    m_flytime = record.flyTime;
    m_value = record.value;
    LiveTimer().Reset(record.remainTime);
    AddEffect();
}

void FlySpeedScale::AddToTrace(StateTrace& trace) const
{
    Buff::AddToTrace(trace);
    trace.Field("flyTime", m_flytime);
    trace.Field("value", m_value);
}

} // namespace Buffs
