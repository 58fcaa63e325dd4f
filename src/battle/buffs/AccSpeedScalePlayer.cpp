#include "battle/buffs/AccSpeedScalePlayer.h"

#include "battle/buffs/BuffTypes.h"

namespace Buffs {

AccSpeedScalePlayer::AccSpeedScalePlayer(BuffManager* manager, DFloat time, DFloat value)
    : Buff(manager, BuffTypes::AcceleratedSpeedScale, SubBuffTypes::AccSpeedScale_Player, 0, nullptr)
{
    (void)time;
    (void)value;
}

std::unique_ptr<IMemento> AccSpeedScalePlayer::Record() { return nullptr; }

void AccSpeedScalePlayer::Restore(const IMemento&) {}

} // namespace Buffs
