/*
 * Gives the owner the largest speed limit bonus among the held buffs, chosen separately for x and
 * y, so bonuses of this kind do not add up.
 */
#include "battle/buffs/SpeedLimitAdd.h"

#include "battle/StateTrace.h"
#include "battle/buffs/BridgeData.h"
#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/SpeedLimitAddMmt.h"

namespace Buffs {

SpeedLimitAdd::SpeedLimitAdd(BuffManager* manager, DFloat time, DVector2 value)
    : Buff(manager, BuffTypes::SpeedLimitAdd, SubBuffTypes::None, 0, nullptr), m_value(value)
{
    m_timer = std::make_shared<Timer>(time, WhileHeld(&SpeedLimitAdd::RemoveEffect));
}

void SpeedLimitAdd::AddEffect()
{
    if (Join())
        EffectsCalculateHelper(true);
}

void SpeedLimitAdd::RemoveEffect()
{
    // A maximum cannot be undone by subtraction, so the end of a buff rebuilds it from the
    // remaining ones.
    if (Leave())
        EffectsCalculateHelper(true);
}

// Zero is also the floor: a negative component never lowers the limit, since Max(0, -1) stays 0.
void SpeedLimitAdd::ResetRelBriData() { bridgeData().speedLimitAdd = DVector2(0, 0); }

void SpeedLimitAdd::Apply()
{
    BridgeData& data = bridgeData();
    // Buffs of (2, 0) and (1, 3) together give (2, 3), taking x from one and y from the other.
    data.speedLimitAdd =
        DVector2(DFloat::Max(data.speedLimitAdd.x, m_value.x), DFloat::Max(data.speedLimitAdd.y, m_value.y));
}

std::unique_ptr<IMemento> SpeedLimitAdd::Record()
{
    auto record = NewRecord<SpeedLimitAddMmt>();
    record->value = m_value;
    return record;
}

void SpeedLimitAdd::Restore(const IMemento& memento)
{
    const auto& record = RecordOf<SpeedLimitAddMmt>(memento);
    // The value has to be back before AddEffect feeds it into the maximum.
    m_value = record.value;
    LiveTimer().Reset(record.remainTime);
    AddEffect();
}

void SpeedLimitAdd::AddToTrace(StateTrace& trace) const
{
    Buff::AddToTrace(trace);
    trace.Field("value", m_value);
}

} // namespace Buffs
