#include "ai/AIComponents.h"

#include "ai/AISpawner.h"
#include "engine/ClassRegistry.h"

void RegisterAIComponents() { Engine::ClassRegistry::Register<AISpawner>("AISpawner"); }
