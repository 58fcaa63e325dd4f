/*
 * Binds the bot classes to names in the class and snapshot registries, and sets IAIEntity::factory
 * to a lambda that makes an AIEntity, so each call of the factory gives a separate brain.
 */
#include "ai/AIComponents.h"

#include "ai/AIEntity.h"
#include "ai/AIEntityMemento.h"
#include "ai/AINameContainerMemento.h"
#include "ai/AISpawner.h"
#include "ai/AISpawnerMemento.h"
#include "battle/snapshot/MementoRegistry.h"
#include "engine/ClassRegistry.h"

void RegisterAIComponents()
{
    Engine::ClassRegistry::Register<AISpawner>("AISpawner");
    IAIEntity::factory = [] { return std::make_unique<AIEntity>(); };
    MementoRegistry& records = MementoRegistry::Instance();
    records.Register<AIEntityMemento>("AIEntityMemento");
    records.Register<AISpawnerMemento>("AISpawnerMemento");
    records.Register<AINameContainerMemento>("AINameContainerMemento");
}
