/*
 * Marks the owner with the elemPowerGrid flag for a time, refusing a second mark while one is
 * held, so the flag belongs to a single buff.
 */
#include "battle/buffs/ElemPowerGrid.h"

#include "battle/buffs/BridgeData.h"
#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/ElemPowerGridMmt.h"

namespace Buffs {

ElemPowerGrid::ElemPowerGrid(BuffManager* manager, DFloat time)
    : Buff(manager, BuffTypes::ElemSign, SubBuffTypes::Elem_PowerGrid, 0, nullptr)
{
    m_timer = std::make_shared<Timer>(time, WhileHeld(&ElemPowerGrid::RemoveEffect));
}

void ElemPowerGrid::AddEffect()
{
    // One power grid mark at a time: a second one never starts.
    if (!CanStart())
        return;
    // Asked before Join, while this buff is not yet in the list; after it, the buff would find
    // itself.
    if (manager()->Contains(BuffTypes::ElemSign, SubBuffTypes::Elem_PowerGrid)) {
        Refuse();
        return;
    }
    Join();
    bridgeData().elemPowerGrid = true;
}

void ElemPowerGrid::RemoveEffect()
{
    if (!Leave())
        return;
    // With at most one mark held, the flag can be cleared without looking for others, unlike the
    // flags of buffs that overlap.
    bridgeData().elemPowerGrid = false;
}

std::unique_ptr<IMemento> ElemPowerGrid::Record() { return NewRecord<ElemPowerGridMmt>(); }

void ElemPowerGrid::Restore(const IMemento& memento)
{
    const auto& record = RecordOf<ElemPowerGridMmt>(memento);
    LiveTimer().Reset(record.remainTime);
    AddEffect();
}

} // namespace Buffs
