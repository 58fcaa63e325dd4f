#include "battle/buffs/SpeedUp.h"

#include "battle/buffs/BuffTypes.h"

namespace Buffs {

SpeedUp::SpeedUp(BuffManager* manager, DFloat time) : Buff(manager, BuffTypes::SpeedUp, SubBuffTypes::None, 0, nullptr)
{
    (void)time;
}

std::unique_ptr<IMemento> SpeedUp::Record() { return nullptr; }

void SpeedUp::Restore(const IMemento&) {}

} // namespace Buffs
