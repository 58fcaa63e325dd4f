#pragma once

#include "battle/IAISpawner.h"
#include "core/SingletonMB.h"

// The bot spawner's object of a battle map scene: it makes itself the
// battle's spawner when it wakes and stops being it when it goes.
//
// The least form: the bots, their profiles and the timed additions are not
// built yet, so each request is logged and no bot is made.
class AISpawner : public SingletonMB<AISpawner>, public IAISpawner {
public:
    AISpawnType aiSpawnType = AISpawnType::Auto;
    bool running = false;

    void Initialize(AISpawnType type) override;
    void Tick() override {}
    void GenerateStartAI(std::int32_t divisionCsvId, std::int32_t star) override;
    void GenerateAI(std::int32_t teamId) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
