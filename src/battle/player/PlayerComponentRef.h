#pragma once

#include "battle/collision/PlayerCollision.h"
#include "battle/input/InputHandle.h"
#include "battle/movement/Movement.h"
#include "battle/player/IAIEntity.h"
#include "battle/player/PlayerAnim.h"
#include "battle/player/PlayerAudio.h"
#include "battle/player/PlayerComponentBase.h"
#include "battle/player/PlayerEffect.h"
#include "battle/player/PlayerOutline.h"

#include <memory>

class Player;

// A player's parts.
class PlayerComponentRef : public PlayerComponentBase {
public:
    std::unique_ptr<Movement> movement;
    std::unique_ptr<PlayerAnim> playerAnim;
    std::unique_ptr<PlayerCollision> playerCollision;
    std::unique_ptr<InputHandle> inputHandle;
    std::unique_ptr<PlayerOutline> playerOutline;
    std::unique_ptr<PlayerEffect> playerEffect;
    std::unique_ptr<PlayerAudio> playerAudio;
    std::unique_ptr<IAIEntity> aiEntity;

    // Stores the owner, then makes and initialises the parts in order:
    // movement, animation, collision (the tutorial's in the tutorial),
    // input, outline, effect, sound, and a bot's brain.
    void Initialize(Player* player) override;
};
