/*
 * Keeps the owner's speedLimitScale in the bridge data in step with the buffs held. AddEffect and
 * RemoveEffect trigger a recompute only when Join or Leave succeeds; the recompute rests on
 * ResetRelBriData for the neutral start and on Apply to fold in one buff.
 */
#include "battle/buffs/SpeedLimitScale.h"

#include "battle/StateTrace.h"
#include "battle/buffs/BridgeData.h"
#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/CombineRules.h"
#include "battle/buffs/SpeedLimitScaleMmt.h"

namespace Buffs {

SpeedLimitScale::SpeedLimitScale(BuffManager* manager, DFloat time, DVector2 value)
    : Buff(manager, BuffTypes::SpeedLimitScale, SubBuffTypes::None, 0, nullptr), m_value(value)
{
    m_timer = std::make_shared<Timer>(time, WhileHeld(&SpeedLimitScale::RemoveEffect));
}

void SpeedLimitScale::AddEffect()
{
    if (Join())
        EffectsCalculateHelper(true);
}

void SpeedLimitScale::RemoveEffect()
{
    if (Leave())
        EffectsCalculateHelper(true);
}

void SpeedLimitScale::ResetRelBriData() { bridgeData().speedLimitScale = DVector2(1, 1); }

void SpeedLimitScale::Apply()
{
    BridgeData& data = bridgeData();
    // From (1, 1), a first value of (0.5, 0.5) is taken as it is; a second of (0.8, 0.3) then
    // gives (0.8, 0.5).
    data.speedLimitScale = MaxUnlessNeutral(data.speedLimitScale, m_value);
}

std::unique_ptr<IMemento> SpeedLimitScale::Record()
{
    auto record = NewRecord<SpeedLimitScaleMmt>();
    record->value = m_value;
    return record;
}

void SpeedLimitScale::Restore(const IMemento& memento)
{
    const auto& record = RecordOf<SpeedLimitScaleMmt>(memento);
    // Value and timer are set before AddEffect, whose recompute reads m_value.
    m_value = record.value;
    LiveTimer().Reset(record.remainTime);
    AddEffect();
}

void SpeedLimitScale::AddToTrace(StateTrace& trace) const
{
    Buff::AddToTrace(trace);
    trace.Field("value", m_value);
}

} // namespace Buffs
