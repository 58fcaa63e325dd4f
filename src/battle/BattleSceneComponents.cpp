/*
 * Ties string names to the C++ classes of a battle scene and, for a few of them, to public
 * members, so that objects can be built and filled by name. It runs the presentation, element and
 * placed element registrations along the way, so one call covers them all.
 */
#include "battle/BattleSceneComponents.h"

#include "battle/BattleGround.h"
#include "battle/BattleManager.h"
#include "battle/BattleStateTrace.h"
#include "battle/GameTicker.h"
#include "battle/elements/ElemManager.h"
#include "battle/elements/ElementComponents.h"
#include "battle/elements/PlacedElements.h"
#include "battle/player/PlayerManager.h"
#include "battle/snapshot/EntityManager.h"
#include "engine/ClassRegistry.h"
#include "engine/PresentationComponents.h"

using Engine::ClassRegistry;

void RegisterBattleSceneComponents()
{
    // Maps, elements and the character template carry sprite renderers,
    // animators, particle systems and text meshes; headless runs load them
    // too.
    Engine::RegisterPresentationComponents();
    ClassRegistry::Register<BattleManager>("BattleManager");
    // Each Field pairs a string with a member pointer. The two are independent: renaming the C++
    // member leaves the string, and whatever refers to it, as it was.
    ClassRegistry::Register<BattleGround>("BattleGround")
        .Field("MinX", &BattleGround::MinX)
        .Field("MinY", &BattleGround::MinY)
        .Field("MaxX", &BattleGround::MaxX)
        .Field("MaxY", &BattleGround::MaxY)
        .Field("ceilLine", &BattleGround::ceilLine)
        .Field("battleCamera", &BattleGround::battleCamera);
    // Registered without a Field call, so this registration offers no member by name.
    ClassRegistry::Register<PlayerManager>("PlayerManager");
    ClassRegistry::Register<GameTicker>("GameTicker");
    ClassRegistry::Register<ElemManager>("ElemManager").Field("ElemsInScene", &ElemManager::ElemsInScene);
    RegisterElementComponents();
    RegisterPlacedElementComponents();
    RegisterPlacedElementRecords();
    ClassRegistry::Register<EntityManager>("EntityManager");
    ClassRegistry::Register<BattleStateTrace>("BattleStateTrace").Field("keepDump", &BattleStateTrace::keepDump);
}
