#include "battle/player/PlayerComponentRef.h"

#include "battle/player/Player.h"

void PlayerComponentRef::Initialize(Player* player)
{
    PlayerComponentBase::Initialize(player);
    movement = std::make_unique<Movement>();
    movement->Initialize(player);
    playerAnim = std::make_unique<PlayerAnim>();
    playerAnim->Initialize(player);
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
    if (player->isAIPlayer && IAIEntity::factory) {
        aiEntity = IAIEntity::factory();
        if (aiEntity)
            aiEntity->Initialize(player);
    }
}
