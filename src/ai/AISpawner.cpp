/*
 * Fills a battle room with bots. Initialize takes the limits and the name list from the selected
 * room, GenerateStartAI adds the first bots and starts the timer, and Tick adds one more whenever
 * the timer has run out and there is space. Both go through GenerateAI, which picks a profile and
 * has the battle manager spawn the player. A brain asks NeedAIRemove and calls RemoveAI when its
 * dead bot should leave. The object registers itself as the current spawner and as a snapshot
 * source, and withdraws from both on destruction.
 */
#include "ai/AISpawner.h"

#include "ai/AINameContainerMemento.h"
#include "ai/AISpawnerMemento.h"
#include "battle/BattleManager.h"
#include "battle/GameTimer.h"
#include "battle/StateTrace.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "battle/player/PlayerPrepareInfo.h"
#include "battle/snapshot/Caretaker.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_division_temlate.h"
#include "data/config/DefaultConfig.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

#include <algorithm>
#include <string>

void AISpawner::Awake()
{
    SingletonMB<AISpawner>::Awake();
    IAISpawner::SetCurrent(this);
}

void AISpawner::Start()
{
    // Every object of the scene has woken: the caretaker exists when the
    // scene has one.
    if (Caretaker* caretaker = Caretaker::Instance())
        caretaker->SetRecordable(Caretaker::Global::AISpawner, this);
}

void AISpawner::OnDestroy()
{
    // The caretaker and the current-spawner slot were given a pointer to this object, so both are
    // cleared before it goes.
    if (Caretaker* caretaker = Caretaker::Instance())
        caretaker->SetRecordable(Caretaker::Global::AISpawner, nullptr);
    IAISpawner::ClearCurrent(this);
    SingletonMB<AISpawner>::OnDestroy();
}

DFloat AISpawner::SpawnInterval() { return DFloat(DefaultConfig::GetInt("AISpawnInterval")); }

void AISpawner::Initialize(AISpawnType type)
{
    generateId = 0;
    aiSpawnType = type;
    const auto& room = DataCenter::UIBlackBoard().SelectedRoomCSV();
    // Without a selected room the counts and the name list stay as they were, which on a new
    // spawner means the defaults of 10, 5 and 3.
    if (!room)
        return;
    totalPlayerCount = room->PlayerCount;
    aiMaxCount = room->AIMax;
    aiStartCount = room->InitAI;
    // As many names as the room allows bots, so names start to repeat once more than that have
    // been handed out.
    nameContainer.Initialize(room->AIMax);
}

void AISpawner::GenerateStartAI(std::int32_t divisionCsvId, std::int32_t star)
{
    // In any other mode the timer stays as it is and no starting bots are made.
    if (aiSpawnType != AISpawnType::Auto)
        return;
    if (auto division = CSV_b_division_temlate::FindData(divisionCsvId)) {
        aiGroupId = division->AiId;
        // A star of 3 with an AiLowerStar of 5 would give -2 and is raised to 0; the upper end has
        // no limit.
        aiMinStar = std::max(0, star - division->AiLowerStar);
        aiMaxStar = star + division->AiUpperStar;
    } else {
        Engine::Debug::LogError("AISpawner: division " + std::to_string(divisionCsvId) +
                                " is not in the division table; the bots keep the previous ranking");
    }
    running = true;
    // The timed bots come on top of the starting ones, the first of them more than a full interval
    // from now.
    nextSpawnTime = GameTimer::Instance().gameTime + SpawnInterval();
    for (int i = 0; i < aiStartCount; ++i)
        GenerateAI(-1);
}

void AISpawner::GenerateAI(std::int32_t teamId)
{
    BattleManager* manager = BattleManager::Instance();
    if (manager == nullptr)
        return;
    std::optional<AIReal> profile = DataCenter::UIBlackBoard().aiRealData.GetOneData();
    // Local ids and names are used up only when there is no server profile.
    PlayerPrepareInfo info = profile ? PlayerPrepareInfo::CreateAIRealData(*profile) : GenerateAIInfo();
    info.teamId = teamId;
    Player* player = manager->SpawnPlayer(info);
    // If spawning fails, a local id or name taken above is not given back.
    if (player == nullptr)
        return;
    player->Reset();
    player->RandomPosition();
}

PlayerPrepareInfo AISpawner::GenerateAIInfo()
{
    // Counted up before use, so the first local bot after Initialize has id 1.
    generateId += 1;
#ifndef NDEBUG
    if (PlayerManager* roster = PlayerManager::Instance())
        if (Player* other = roster->GetPlayer(generateId))
            Engine::Debug::LogWarning("AISpawner: local bot id " + std::to_string(generateId) +
                                      " is already the id of " + (other->isAIPlayer ? "a bot" : "a player") + " '" +
                                      other->nickname() + "'");
#endif
    // An empty name list gives a name made from the id, without a draw.
    std::string name = nameContainer.Empty() ? "AI" + std::to_string(generateId) : nameContainer.GetOneName();
    return PlayerPrepareInfo::CreateAIData(generateId, name);
}

void AISpawner::Tick()
{
    if (!running)
        return;
    // Strictly later: a tick at exactly nextSpawnTime still waits.
    if (!(GameTimer::Instance().gameTime > nextSpawnTime))
        return;
    PlayerManager* roster = PlayerManager::Instance();
    if (roster == nullptr)
        return;
    // Returns without moving nextSpawnTime, so while the room is full the timer stays run out, and
    // a freed place is filled at the next tick instead of after another interval.
    if (roster->GetPlayerCount() >= totalPlayerCount || roster->GetAIPlayerCount() >= aiMaxCount)
        return;
    nextSpawnTime = GameTimer::Instance().gameTime + SpawnInterval();
    GenerateAI(-1);
}

// A room that is exactly full keeps its bots: with 10 places, 10 characters give false and 11 give
// true. Without a roster no bot has to leave.
bool AISpawner::NeedAIRemove() const
{
    PlayerManager* roster = PlayerManager::Instance();
    return roster != nullptr && roster->GetPlayerCount() > totalPlayerCount;
}

void AISpawner::RemoveAI(Player* player)
{
    if (player == nullptr)
        return;
    // Taken off the roster first, so the room's count drops at once and the next dead bot that
    // asks NeedAIRemove sees the new number.
    if (PlayerManager* roster = PlayerManager::Instance())
        roster->RemovePlayer(player);
    Engine::Destroy(player->gameObject());
}

// The room counts and the spawn type are not recorded; after a restore they are whatever
// Initialize last set.
std::unique_ptr<IMemento> AISpawner::Record()
{
    auto memento = std::make_unique<AISpawnerMemento>();
    memento->nameContainerMemento = nameContainer.Record();
    memento->generateId = generateId;
    memento->nextSpawnTime = nextSpawnTime;
    memento->aiGroupId = aiGroupId;
    memento->aiMinStar = aiMinStar;
    memento->aiMaxStar = aiMaxStar;
    memento->running = running;
    return memento;
}

void AISpawner::Restore(const IMemento& memento)
{
    const auto* record = dynamic_cast<const AISpawnerMemento*>(&memento);
    if (record == nullptr)
        return;
    // As on the live clients: timed bots come in rooms that the first human
    // started, never in team rooms (which fill their teams instead).
    running = record->running.value_or(DataCenter::UIBlackBoard().SelectedRoomType() != PbCommon::E_Room_Team);
    // A record without a name part leaves the present name list in place.
    if (record->nameContainerMemento)
        nameContainer.Restore(*record->nameContainerMemento);
    generateId = record->generateId;
    nextSpawnTime = record->nextSpawnTime;
    aiGroupId = record->aiGroupId;
    aiMinStar = record->aiMinStar;
    aiMaxStar = record->aiMaxStar;
}

void AISpawner::AddToTrace(StateTrace& trace) const
{
    trace.Field("generateId", generateId);
    trace.Field("nextSpawnTime", nextSpawnTime);
    trace.Field("totalPlayerCount", totalPlayerCount);
    trace.Field("aiMaxCount", aiMaxCount);
    trace.Field("aiStartCount", aiStartCount);
    trace.Field("running", running);
    trace.Field("aiGroupId", aiGroupId);
    trace.Field("aiMinStar", aiMinStar);
    trace.Field("aiMaxStar", aiMaxStar);
    trace.Field("aiSpawnType", static_cast<int>(aiSpawnType));
    // Ids in rotation order, such as "4,7,2,", so two lists with the same names at different
    // points of the rotation trace differently.
    std::string names;
    for (const auto& row : nameContainer.nameList)
        names += std::to_string(row->Id) + ",";
    trace.Field("nameIdList", names);
}
