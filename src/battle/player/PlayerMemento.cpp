/*
 * Turns a saved player record back into a live player in two steps. Build spawns the character
 * from its start data, and PostBuild later finds it in the roster by id and hands it the rest of
 * the record. Both throw SnapshotError when something they need is absent.
 */
#include "battle/player/PlayerMemento.h"

#include "battle/BattleManager.h"
#include "battle/player/InputStateRecord.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "battle/player/PlayerPrepareInfo.h"
#include "battle/player/PrepareInfoMemento.h"
#include "battle/snapshot/MementoRegistry.h"
#include "battle/snapshot/SnapshotError.h"

namespace {

const PrepareInfoMemento& PrepareInfoOf(const std::unique_ptr<IMemento>& record)
{
    // The cast of a null record also gives null, so an absent record and one of the wrong type end
    // in the same error.
    const auto* info = dynamic_cast<const PrepareInfoMemento*>(record.get());
    if (info == nullptr)
        throw SnapshotError("PlayerMemento: the start data is not a PrepareInfoMemento");
    return *info;
}

} // namespace

IRecordable* PlayerMemento::Build()
{
    PlayerPrepareInfo info;
    info.Restore(PrepareInfoOf(prepareInfoMemento));
    BattleManager* manager = BattleManager::Instance();
    if (manager == nullptr)
        throw SnapshotError("PlayerMemento: no battle manager to spawn the player");
    return manager->SpawnPlayer(info);
}

void PlayerMemento::PostBuild()
{
    const std::uint32_t playerId = PrepareInfoOf(prepareInfoMemento).playerId;
    // Looked up by id because Build keeps no pointer to the player it spawned.
    PlayerManager* roster = PlayerManager::Instance();
    Player* player = roster != nullptr ? roster->GetPlayer(playerId) : nullptr;
    if (player == nullptr)
        throw SnapshotError("PlayerMemento: no player " + std::to_string(playerId) + " in the roster");
    player->Restore(*this);
}

void PlayerMemento::RegisterRecords(MementoRegistry& registry)
{
    registry.Register<PlayerMemento>("PlayerMemento");
    registry.Register<PrepareInfoMemento>("PrepareInfoMemento");
    // The registered name differs from the class name here, so look-ups must use
    // InputStateMemento.
    registry.Register<InputStateRecord>("InputStateMemento");
}
