#include "battle/BattleComponents.h"

#include "battle/BattleSceneComponents.h"

#include "battle/player/Player.h"
#include "engine/ClassRegistry.h"

using Engine::ClassRegistry;

void RegisterBattleComponents()
{
    ClassRegistry::Register<Player>("Player");
    RegisterBattleSceneComponents();
}
