#include "battle/buffs/AcceleratedSpeedScale.h"

#include "battle/buffs/BuffTypes.h"

namespace Buffs {

AcceleratedSpeedScale::AcceleratedSpeedScale(BuffManager* manager, DFloat time, DVector2 value)
    : Buff(manager, BuffTypes::AcceleratedSpeedScale, SubBuffTypes::None, 0, nullptr)
{
    (void)time;
    (void)value;
}

std::unique_ptr<IMemento> AcceleratedSpeedScale::Record() { return nullptr; }

void AcceleratedSpeedScale::Restore(const IMemento&) {}

} // namespace Buffs
