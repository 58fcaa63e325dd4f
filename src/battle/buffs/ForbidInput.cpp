#include "battle/buffs/ForbidInput.h"

#include "battle/buffs/BuffTypes.h"

namespace Buffs {

ForbidInput::ForbidInput(BuffManager* manager, DFloat time)
    : Buff(manager, BuffTypes::ForbidInput, SubBuffTypes::None, 0, nullptr)
{
    (void)time;
}

std::unique_ptr<IMemento> ForbidInput::Record() { return nullptr; }

void ForbidInput::Restore(const IMemento&) {}

} // namespace Buffs
