/*
 * Each TakeEffect applies m_addhp once; without an owner nothing changes.
 */
#include "battle/elements/AddHpSkill.h"

#include "battle/player/Player.h"
#include "data/config/Constants.h"

#include <algorithm>

void AddHpSkill::TakeEffect()
{
    if (owner == nullptr)
        return;
    owner->SetHp(std::clamp(owner->hp() + m_addhp, 0, Constants::PlayerMaxHp));
}
