/*
 * Passes the name to the interface hook; without a hook nothing happens.
 */
#include "battle/tutorial/GuiderShowUI.h"

#include "battle/BattleHooks.h"

void GuiderShowUI::Execute()
{
    if (BattleHooks::SetUIObjectActive)
        BattleHooks::SetUIObjectActive(target, true);
}
