/*
 * Contributes a timed acceleration vector to the owner's bridge data. Whenever such a buff joins
 * or leaves, the field is rebuilt from zero and each listed buff of the id adds its vector, so
 * nothing has to be subtracted when one ends.
 */
#include "battle/buffs/AcceleratedSpeedAdd.h"

#include "battle/StateTrace.h"
#include "battle/buffs/AcceleratedSpeedAddMmt.h"
#include "battle/buffs/BridgeData.h"
#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffTypes.h"

namespace Buffs {

AcceleratedSpeedAdd::AcceleratedSpeedAdd(BuffManager* manager, DFloat time, DVector2 value)
    : Buff(manager, BuffTypes::AcceleratedSpeedAdd, SubBuffTypes::None, 0, nullptr), m_value(value)
{
    m_timer = std::make_shared<Timer>(time, WhileHeld(&AcceleratedSpeedAdd::RemoveEffect));
}

void AcceleratedSpeedAdd::AddEffect()
{
    if (Join())
        EffectsCalculateHelper(true);
}

void AcceleratedSpeedAdd::RemoveEffect()
{
    // A second call finds the buff no longer valid and skips the recompute.
    if (Leave())
        EffectsCalculateHelper(true);
}

void AcceleratedSpeedAdd::ResetRelBriData() { bridgeData().acceleratedSpeedAdd = DVector2(0, 0); }

void AcceleratedSpeedAdd::Apply()
{
    BridgeData& data = bridgeData();
    // Buffs stack: (1, 0) and (0, 2) together give (1, 2).
    data.acceleratedSpeedAdd = data.acceleratedSpeedAdd + m_value;
}

std::unique_ptr<IMemento> AcceleratedSpeedAdd::Record()
{
    auto record = NewRecord<AcceleratedSpeedAddMmt>();
    record->value = m_value;
    return record;
}

void AcceleratedSpeedAdd::Restore(const IMemento& memento)
{
    const auto& record = RecordOf<AcceleratedSpeedAddMmt>(memento);
    m_value = record.value;
    // Build made the buff with zero time, so the recorded time must be in place before it joins.
    LiveTimer().Reset(record.remainTime);
    AddEffect();
}

void AcceleratedSpeedAdd::AddToTrace(StateTrace& trace) const
{
    Buff::AddToTrace(trace);
    trace.Field("value", m_value);
}

} // namespace Buffs
