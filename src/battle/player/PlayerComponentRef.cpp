/*
 * Builds a player's parts and ties each to its owner, storing each pointer before that part's
 * Initialize runs.
 */
#include "battle/player/PlayerComponentRef.h"

#include "battle/collision/PlayerCollisionGuide.h"
#include "battle/player/Player.h"
#include "data/DataCenter.h"

void PlayerComponentRef::Initialize(Player* player)
{
    PlayerComponentBase::Initialize(player);
    movement = std::make_unique<Movement>();
    movement->Initialize(player);
    playerAnim = std::make_unique<PlayerAnim>();
    playerAnim->Initialize(player);
    // The collision part is chosen once, from the battle mode at this moment; a later mode change
    // does not replace it.
    if (DataCenter::UIBlackBoard().BattleMode == LevelMode::Guide)
        playerCollision = std::make_unique<PlayerCollisionGuide>();
    else
        playerCollision = std::make_unique<PlayerCollision>();
    playerCollision->Initialize(player);
    inputHandle = std::make_unique<InputHandle>();
    inputHandle->Initialize(player);
    playerOutline = std::make_unique<PlayerOutline>();
    playerOutline->Initialize(player);
    playerEffect = std::make_unique<PlayerEffect>();
    playerEffect->Initialize(player);
    playerAudio = std::make_unique<PlayerAudio>();
    playerAudio->Initialize(player);
    // The brain comes last, when the other parts exist. With no factory set, or a factory
    // returning null, aiEntity stays empty.
    if (player->isAIPlayer && IAIEntity::factory) {
        aiEntity = IAIEntity::factory();
        if (aiEntity)
            aiEntity->Initialize(player);
    }
}
