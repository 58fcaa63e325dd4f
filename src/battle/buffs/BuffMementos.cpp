/*
 * Fills the memento registry with the player's buff list record and the concrete buff records,
 * pairing each class with the name it goes by in a snapshot.
 */
#include "battle/buffs/BuffMementos.h"

#include "battle/buffs/AccSpeedScalePlayerMmt.h"
#include "battle/buffs/AcceleratedSpeedAddMmt.h"
#include "battle/buffs/AcceleratedSpeedScaleMmt.h"
#include "battle/buffs/BuffManagerMemento.h"
#include "battle/buffs/DamageImmuneMmt.h"
#include "battle/buffs/DamagelessMmt.h"
#include "battle/buffs/DizzyMmt.h"
#include "battle/buffs/ElemPowerGridMmt.h"
#include "battle/buffs/ElemSupplyLoadingMmt.h"
#include "battle/buffs/ElemWindmillMmt.h"
#include "battle/buffs/FlySpeedScaleMmt.h"
#include "battle/buffs/ForbidInputMmt.h"
#include "battle/buffs/ProtectionMmt.h"
#include "battle/buffs/SpeedDragMmt.h"
#include "battle/buffs/SpeedLimitAddMmt.h"
#include "battle/buffs/SpeedLimitScaleMmt.h"
#include "battle/buffs/SpeedUpMmt.h"
#include "battle/snapshot/MementoRegistry.h"

// A new kind of buff record needs its own line here, or this function leaves it unknown to the
// registry. BuffMemento has no entry because it is only the base that the buff records share.
void RegisterBuffMementos(MementoRegistry& registry)
{
    // The list itself is a record too, and its elements are records of the types below. The names
    // are string literals, so renaming a class does not change the name it is registered under.
    registry.Register<BuffManagerMemento>("BuffManagerMemento");
    registry.Register<AccSpeedScalePlayerMmt>("AccSpeedScalePlayerMmt");
    registry.Register<AcceleratedSpeedAddMmt>("AcceleratedSpeedAddMmt");
    registry.Register<AcceleratedSpeedScaleMmt>("AcceleratedSpeedScaleMmt");
    registry.Register<DamageImmuneMmt>("DamageImmuneMmt");
    registry.Register<DamagelessMmt>("DamagelessMmt");
    registry.Register<DizzyMmt>("DizzyMmt");
    registry.Register<ElemPowerGridMmt>("ElemPowerGridMmt");
    registry.Register<ElemSupplyLoadingMmt>("ElemSupplyLoadingMmt");
    registry.Register<ElemWindmillMmt>("ElemWindmillMmt");
    registry.Register<FlySpeedScaleMmt>("FlySpeedScaleMmt");
    registry.Register<ForbidInputMmt>("ForbidInputMmt");
    registry.Register<ProtectionMmt>("ProtectionMmt");
    registry.Register<SpeedDragMmt>("SpeedDragMmt");
    registry.Register<SpeedLimitAddMmt>("SpeedLimitAddMmt");
    registry.Register<SpeedLimitScaleMmt>("SpeedLimitScaleMmt");
    registry.Register<SpeedUpMmt>("SpeedUpMmt");
}
