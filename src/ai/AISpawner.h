#pragma once

#include "ai/AINameContainer.h"
#include "battle/IAISpawner.h"
#include "battle/ITraceable.h"
#include "battle/snapshot/IRecordable.h"
#include "core/SingletonMB.h"
#include "math/DFloat.h"

#include <cstdint>
#include <memory>

class Player;
class PlayerPrepareInfo;

// The bot spawner of a battle map scene. In solo and practice rooms it adds
// the room's initial bots when the first human is alone, then one bot per
// spawn interval of battle time while the room has space; in team rooms the
// room entry asks it for one bot per empty place. Every bot takes the next
// server profile not yet in the room, else a local profile with an id from
// a counter and a name from a rotating list. It also decides whether a dead
// bot leaves instead of reviving. Runs inside the simulation step only.
class AISpawner : public SingletonMB<AISpawner>, public IAISpawner, public IRecordable, public ITraceable {
public:
    std::uint32_t generateId = 0;
    DFloat nextSpawnTime;
    int totalPlayerCount = 10;
    int aiMaxCount = 5;
    int aiStartCount = 3;
    AINameContainer nameContainer;
    bool running = false;
    int aiGroupId = 0;
    int aiMinStar = 0;
    int aiMaxStar = 0;
    AISpawnType aiSpawnType = AISpawnType::Auto;

    void Initialize(AISpawnType type) override;
    void Tick() override;
    void GenerateStartAI(std::int32_t divisionCsvId, std::int32_t star) override;
    // One bot: the next server profile, else a local one; teamId -1 outside
    // team rooms. The bot gets a fresh life at a random spawn point.
    void GenerateAI(std::int32_t teamId) override;
    PlayerPrepareInfo GenerateAIInfo();
    // More characters in the room than it holds.
    bool NeedAIRemove() const;
    // Out of the roster and the tick list; its object goes at the frame's end.
    void RemoveAI(Player* player);

    std::int32_t GetAiGroupId() const override { return aiGroupId; }
    std::int32_t GetAiMinStar() const override { return aiMinStar; }
    std::int32_t GetAiMaxStar() const override { return aiMaxStar; }
    void SetAiGroupId(int value) { aiGroupId = value; }
    void SetAiMinStar(int value) { aiMinStar = value < 0 ? 0 : value; }
    void SetAiMaxStar(int value) { aiMaxStar = value; }
    int GetJudgeCount() const { return totalPlayerCount; }

    std::unique_ptr<IMemento> Record() override;
    // Starts the timer in any room; the counts and the mode stay.
    void Restore(const IMemento& memento) override;
    void AddToTrace(StateTrace& trace) const override;

    // The spawn interval of the defaults ("AISpawnInterval", whole seconds).
    static DFloat SpawnInterval();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
