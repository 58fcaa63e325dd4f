#include "ai/AISpawner.h"

#include "engine/Debug.h"

#include <string>

void AISpawner::Awake()
{
    SingletonMB<AISpawner>::Awake();
    IAISpawner::SetCurrent(this);
}

void AISpawner::OnDestroy()
{
    IAISpawner::ClearCurrent(this);
    SingletonMB<AISpawner>::OnDestroy();
}

void AISpawner::Initialize(AISpawnType type)
{
    aiSpawnType = type;
    running = type == AISpawnType::Auto;
}

void AISpawner::GenerateStartAI(std::int32_t divisionCsvId, std::int32_t star)
{
    Engine::Debug::Log("AISpawner: initial bots for division " + std::to_string(divisionCsvId) + ", star " +
                       std::to_string(star) + " not made (no bots in this build)");
}

void AISpawner::GenerateAI(std::int32_t teamId)
{
    Engine::Debug::Log("AISpawner: bot for team " + std::to_string(teamId) + " not made (no bots in this build)");
}
