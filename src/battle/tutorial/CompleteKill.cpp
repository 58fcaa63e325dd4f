/*
 * Scans the roster's enemies afresh on each test and stops at the first living one; a missing
 * roster counts as complete.
 */
#include "battle/tutorial/CompleteKill.h"

#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"

bool CompleteKill::IsComplete()
{
    PlayerManager* roster = PlayerManager::Instance();
    if (roster == nullptr)
        return true;
    for (const Player* enemy : roster->GetEnemyList())
        if (!enemy->isDead)
            return false;
    return true;
}
