#include "battle/buffs/Damageless.h"

#include "battle/buffs/BuffTypes.h"

namespace Buffs {

Damageless::Damageless(BuffManager* manager, DFloat time)
    : Buff(manager, BuffTypes::Damageless, SubBuffTypes::None, 0, nullptr)
{
    (void)time;
}

std::unique_ptr<IMemento> Damageless::Record() { return nullptr; }

void Damageless::Restore(const IMemento&) {}

} // namespace Buffs
