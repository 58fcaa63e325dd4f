/*
 * Looks up the player a buff record names in the roster, so that the record's Build can make its
 * buff in that player's own manager.
 */
#include "battle/buffs/BuffMemento.h"

#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "battle/snapshot/SnapshotError.h"

#include <string>

BuffManager& BuffMemento::OwnerBuffManager() const
{
    PlayerManager* roster = PlayerManager::Instance();
    Player* player = roster != nullptr ? roster->GetPlayer(owerId) : nullptr;
    if (player == nullptr)
        throw SnapshotError("a buff record names player " + std::to_string(owerId) + ", who is not in the room");
    return player->buffManager;
}
