#include "battle/buffs/FlySpeedScale.h"

#include "battle/buffs/BuffTypes.h"

namespace Buffs {

FlySpeedScale::FlySpeedScale(BuffManager* manager, DFloat time, DFloat value)
    : Buff(manager, BuffTypes::FlySpeedScale, SubBuffTypes::None, 0, nullptr)
{
    (void)time;
    (void)value;
}

std::unique_ptr<IMemento> FlySpeedScale::Record() { return nullptr; }

void FlySpeedScale::Restore(const IMemento&) {}

} // namespace Buffs
