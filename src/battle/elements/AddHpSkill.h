#pragma once

#include "battle/elements/Skill.h"

// Adds balloons to its owner, never beyond the game's maximum or below 0.
class AddHpSkill : public Skill {
public:
    AddHpSkill(Player* player, int addhp) : Skill(player), m_addhp(addhp) {}

    void TakeEffect() override;

private:
    int m_addhp;
};
