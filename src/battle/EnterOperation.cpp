/*
 * Resets the character before placing it at a random position.
 */
#include "battle/EnterOperation.h"

#include "battle/player/Player.h"

void EnterOperation::EnterLife(Player& player)
{
    player.Reset();
    player.RandomPosition();
}
