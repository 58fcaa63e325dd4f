#include "battle/buffs/SpeedDrag.h"

#include "battle/buffs/BuffTypes.h"

namespace Buffs {

SpeedDrag::SpeedDrag(BuffManager* manager, DFloat time, DFloat value)
    : Buff(manager, BuffTypes::SpeedDrag, SubBuffTypes::None, 0, nullptr)
{
    (void)time;
    (void)value;
}

std::unique_ptr<IMemento> SpeedDrag::Record() { return nullptr; }

void SpeedDrag::Restore(const IMemento&) {}

} // namespace Buffs
