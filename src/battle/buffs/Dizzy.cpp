#include "battle/buffs/Dizzy.h"

#include "battle/buffs/BuffTypes.h"

namespace Buffs {

Dizzy::Dizzy(BuffManager* manager, DFloat time) : Buff(manager, BuffTypes::Dizzy, SubBuffTypes::None, 0, nullptr)
{
    (void)time;
}

std::unique_ptr<IMemento> Dizzy::Record() { return nullptr; }

void Dizzy::Restore(const IMemento&) {}

} // namespace Buffs
