#pragma once

#include "battle/input/InputHandle.h"

#include <memory>

class Player;

// A player's parts. The least form holds the input; movement, animation,
// collision, outline, effect, sound and the bot brain join it with the
// characters.
struct PlayerComponentRef {
    std::unique_ptr<InputHandle> inputHandle;

    // Makes the parts in order and initialises each with the player.
    void Initialize(Player* player)
    {
        inputHandle = std::make_unique<InputHandle>();
        inputHandle->Initialize(player);
    }
};
