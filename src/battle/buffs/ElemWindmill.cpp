/*
 * Marks the owner with the elemWindmill flag for a time; a second mark is refused while one is
 * held, so a running mark is neither replaced nor prolonged.
 */
#include "battle/buffs/ElemWindmill.h"

#include "battle/buffs/BridgeData.h"
#include "battle/buffs/BuffManager.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/ElemWindmillMmt.h"

namespace Buffs {

ElemWindmill::ElemWindmill(BuffManager* manager, DFloat time)
    : Buff(manager, BuffTypes::ElemSign, SubBuffTypes::Elem_Windmill, 0, nullptr)
{
    m_timer = std::make_shared<Timer>(time, WhileHeld(&ElemWindmill::RemoveEffect));
}

void ElemWindmill::AddEffect()
{
    // One windmill mark at a time: a second one never starts.
    if (!CanStart())
        return;
    // Checked ahead of Join, since a buff that had already joined would match its own kind and
    // sub-kind.
    if (manager()->Contains(BuffTypes::ElemSign, SubBuffTypes::Elem_Windmill)) {
        Refuse();
        return;
    }
    Join();
    bridgeData().elemWindmill = true;
}

void ElemWindmill::RemoveEffect()
{
    if (!Leave())
        return;
    // No other windmill mark can be held at this point, so the flag is cleared outright instead of
    // being recomputed.
    bridgeData().elemWindmill = false;
}

std::unique_ptr<IMemento> ElemWindmill::Record() { return NewRecord<ElemWindmillMmt>(); }

void ElemWindmill::Restore(const IMemento& memento)
{
    const auto& record = RecordOf<ElemWindmillMmt>(memento);
    LiveTimer().Reset(record.remainTime);
    AddEffect();
}

} // namespace Buffs
