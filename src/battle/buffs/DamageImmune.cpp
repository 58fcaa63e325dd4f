#include "battle/buffs/DamageImmune.h"

#include "battle/buffs/BuffTypes.h"

namespace Buffs {

DamageImmune::DamageImmune(BuffManager* manager, DFloat time)
    : Buff(manager, BuffTypes::DamageImmune, SubBuffTypes::None, 0, nullptr)
{
    (void)time;
}

std::unique_ptr<IMemento> DamageImmune::Record() { return nullptr; }

void DamageImmune::Restore(const IMemento&) {}

} // namespace Buffs
