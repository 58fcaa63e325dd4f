#include "battle/buffs/AcceleratedSpeedAdd.h"

#include "battle/buffs/BuffTypes.h"

namespace Buffs {

AcceleratedSpeedAdd::AcceleratedSpeedAdd(BuffManager* manager, DFloat time, DVector2 value)
    : Buff(manager, BuffTypes::AcceleratedSpeedAdd, SubBuffTypes::None, 0, nullptr)
{
    (void)time;
    (void)value;
}

std::unique_ptr<IMemento> AcceleratedSpeedAdd::Record() { return nullptr; }

void AcceleratedSpeedAdd::Restore(const IMemento&) {}

} // namespace Buffs
