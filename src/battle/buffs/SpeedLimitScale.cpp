#include "battle/buffs/SpeedLimitScale.h"

#include "battle/buffs/BuffTypes.h"

namespace Buffs {

SpeedLimitScale::SpeedLimitScale(BuffManager* manager, DFloat time, DVector2 value)
    : Buff(manager, BuffTypes::SpeedLimitScale, SubBuffTypes::None, 0, nullptr)
{
    (void)time;
    (void)value;
}

std::unique_ptr<IMemento> SpeedLimitScale::Record() { return nullptr; }

void SpeedLimitScale::Restore(const IMemento&) {}

} // namespace Buffs
