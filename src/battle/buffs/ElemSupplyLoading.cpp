#include "battle/buffs/ElemSupplyLoading.h"

#include "battle/buffs/BuffTypes.h"

namespace Buffs {

ElemSupplyLoading::ElemSupplyLoading(BuffManager* manager, DFloat time, std::uint64_t supplyPoint)
    : Buff(manager, BuffTypes::ElemSign, SubBuffTypes::Elem_SupplyLoading, 0, nullptr)
{
    (void)time;
    (void)supplyPoint;
}

std::unique_ptr<IMemento> ElemSupplyLoading::Record() { return nullptr; }

void ElemSupplyLoading::Restore(const IMemento&) {}

} // namespace Buffs
