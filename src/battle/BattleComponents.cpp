/*
 * Tells the engine's class registry the names under which scene and template files ask for battle
 * components, with the properties and fields those files may set. The player's and the battle
 * scene's own components are registered by separate functions called from here, so one call covers
 * them all.
 */
#include "battle/BattleComponents.h"

#include "battle/BattleSceneComponents.h"
#include "battle/CameraMove.h"
#include "battle/SpawnPoint.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerComponents.h"
#include "battle/tutorial/GuideBattleManager.h"
#include "engine/Camera.h"
#include "engine/ClassRegistry.h"

using Engine::ClassRegistry;

void RegisterBattleComponents()
{
    ClassRegistry::Register<Engine::Camera>("Camera")
        .Property<float>("OrthographicSize", [](Engine::Camera& c, float v) { c.SetOrthographicSize(v); })
        .Property<float>("Aspect", [](Engine::Camera& c, float v) { c.SetAspect(v); });
    ClassRegistry::Register<Player>("Player");
    RegisterPlayerComponents();
    ClassRegistry::Register<SpawnPoint>("SpawnPoint");
    ClassRegistry::Register<CameraMove>("CameraMove").Field("camera", &CameraMove::camera);
    RegisterBattleSceneComponents();
    ClassRegistry::Register<GuideBattleManager>("GuideBattleManager");
}
