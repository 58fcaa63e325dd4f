/*
 * Pays score to the prop's current owner and counts the supply; without an owner nothing changes,
 * and the take-score effect plays for the local player only.
 */
#include "battle/elements/ScoreSupplyProp.h"

#include "battle/player/Player.h"
#include "battle/player/PlayerEffect.h"

void ScoreSupplyProp::Apply()
{
    if (!IsVaild())
        return;
    Player* player = owner();
    player->supplyScoreCount += 1;
    player->SetScore(player->score() + m_addScore);
    if (player->isLocalPlayer && player->comRef.playerEffect)
        player->comRef.playerEffect->PlayTakeScoreEffect(m_addScore);
}
