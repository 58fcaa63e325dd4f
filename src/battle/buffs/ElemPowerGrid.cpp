#include "battle/buffs/ElemPowerGrid.h"

#include "battle/buffs/BuffTypes.h"

namespace Buffs {

ElemPowerGrid::ElemPowerGrid(BuffManager* manager, DFloat time)
    : Buff(manager, BuffTypes::ElemSign, SubBuffTypes::Elem_PowerGrid, 0, nullptr)
{
    (void)time;
}

std::unique_ptr<IMemento> ElemPowerGrid::Record() { return nullptr; }

void ElemPowerGrid::Restore(const IMemento&) {}

} // namespace Buffs
