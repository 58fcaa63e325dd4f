/*
 * Sums the drag of the held buffs into the owner's speedDrag, rebuilding the sum whenever one
 * joins or leaves.
 */
#include "battle/buffs/SpeedDrag.h"

#include "battle/StateTrace.h"
#include "battle/buffs/BridgeData.h"
#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/SpeedDragMmt.h"

namespace Buffs {

SpeedDrag::SpeedDrag(BuffManager* manager, DFloat time, DFloat value)
    : Buff(manager, BuffTypes::SpeedDrag, SubBuffTypes::None, 0, nullptr), m_value(value)
{
    m_timer = std::make_shared<Timer>(time, WhileHeld(&SpeedDrag::RemoveEffect));
}

void SpeedDrag::AddEffect()
{
    if (Join())
        EffectsCalculateHelper(true);
}

void SpeedDrag::RemoveEffect()
{
    // A leaving buff does not subtract its value; the sum is built anew from those still held.
    if (Leave())
        EffectsCalculateHelper(true);
}

// The starting point of the sum, needed before each rebuild so that old values are not counted
// twice.
void SpeedDrag::ResetRelBriData() { bridgeData().speedDrag = DFloat::Zero; }

void SpeedDrag::Apply()
{
    BridgeData& data = bridgeData();
    // Drags of 2 and 3 give 0 + 2 + 3 = 5, in either order.
    data.speedDrag = data.speedDrag + m_value;
}

std::unique_ptr<IMemento> SpeedDrag::Record()
{
    auto record = NewRecord<SpeedDragMmt>();
    record->value = m_value;
    return record;
}

void SpeedDrag::Restore(const IMemento& memento)
{
    const auto& record = RecordOf<SpeedDragMmt>(memento);
    // Set before AddEffect, whose recomputation already uses it.
    m_value = record.value;
    LiveTimer().Reset(record.remainTime);
    AddEffect();
}

void SpeedDrag::AddToTrace(StateTrace& trace) const
{
    Buff::AddToTrace(trace);
    trace.Field("value", m_value);
}

} // namespace Buffs
