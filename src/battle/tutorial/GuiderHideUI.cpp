/*
 * Passes the name to the interface hook; without a hook nothing happens.
 */
#include "battle/tutorial/GuiderHideUI.h"

#include "battle/BattleHooks.h"

void GuiderHideUI::Execute()
{
    if (BattleHooks::SetUIObjectActive)
        BattleHooks::SetUIObjectActive(target, false);
}
