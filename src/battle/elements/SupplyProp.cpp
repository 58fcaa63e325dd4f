/*
 * Gives the owner one balloon through AddHpSkill, or nothing when it is already at the maximum.
 */
#include "battle/elements/SupplyProp.h"

#include "battle/elements/AddHpSkill.h"
#include "battle/player/Player.h"
#include "data/config/Constants.h"

bool SupplyProp::Check(const Player* player) { return player->hp() < Constants::PlayerMaxHp; }

// The null test must come first, since Check dereferences the player.
bool SupplyProp::IsVaild() const { return owner() != nullptr && Check(owner()); }

void SupplyProp::Apply()
{
    if (!IsVaild())
        return;
    AddHpSkill skill(owner(), 1);
    skill.TakeEffect();
}
