#include "battle/buffs/SpeedLimitAdd.h"

#include "battle/buffs/BuffTypes.h"

namespace Buffs {

SpeedLimitAdd::SpeedLimitAdd(BuffManager* manager, DFloat time, DVector2 value)
    : Buff(manager, BuffTypes::SpeedLimitAdd, SubBuffTypes::None, 0, nullptr)
{
    (void)time;
    (void)value;
}

std::unique_ptr<IMemento> SpeedLimitAdd::Record() { return nullptr; }

void SpeedLimitAdd::Restore(const IMemento&) {}

} // namespace Buffs
