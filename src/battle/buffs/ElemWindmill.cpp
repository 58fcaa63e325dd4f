#include "battle/buffs/ElemWindmill.h"

#include "battle/buffs/BuffTypes.h"

namespace Buffs {

ElemWindmill::ElemWindmill(BuffManager* manager, DFloat time)
    : Buff(manager, BuffTypes::ElemSign, SubBuffTypes::Elem_Windmill, 0, nullptr)
{
    (void)time;
}

std::unique_ptr<IMemento> ElemWindmill::Record() { return nullptr; }

void ElemWindmill::Restore(const IMemento&) {}

} // namespace Buffs
