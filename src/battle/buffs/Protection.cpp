#include "battle/buffs/Protection.h"

#include "battle/buffs/BuffTypes.h"

namespace Buffs {

Protection::Protection(BuffManager* manager, DFloat protectionTime)
    : Buff(manager, BuffTypes::Protection, SubBuffTypes::None, 0, nullptr)
{
    (void)protectionTime;
}

std::unique_ptr<IMemento> Protection::Record() { return nullptr; }

void Protection::Restore(const IMemento&) {}

} // namespace Buffs
