/*
 * Binds each placed element kind and the two scene parts to a class name and to the fields that
 * scene files may set, then binds the snapshot records to their names. Small templates add the
 * field groups that several kinds share, so a shared field keeps one spelling everywhere.
 * Components and records go to separate registries through separate functions. A new kind needs an
 * entry in the first, and one in the second only if it has a record class of its own.
 */
#include "battle/elements/PlacedElements.h"

#include "battle/elements/CyclicalHide.h"
#include "battle/elements/ElemLinearMotion.h"
#include "battle/elements/Ground.h"
#include "battle/elements/Marshmallow.h"
#include "battle/elements/MomingGround.h"
#include "battle/elements/MovingRecord.h"
#include "battle/elements/MovingThorns.h"
#include "battle/elements/PowerGrid.h"
#include "battle/elements/PowerGridMmt.h"
#include "battle/elements/ScoreSupplyPoint.h"
#include "battle/elements/Shelter.h"
#include "battle/elements/SupplyPoint.h"
#include "battle/elements/SupplyPointMmt.h"
#include "battle/elements/Thorns.h"
#include "battle/elements/VertigoArea.h"
#include "battle/elements/Windmill.h"
#include "battle/elements/WindmillMmt.h"
#include "battle/snapshot/MementoRegistry.h"
#include "engine/ClassRegistry.h"
#include "engine/SpriteRenderer.h"

using Engine::ClassRegistry;

namespace {

// Registers T and adds the one field common to the placed elements, then hands back the builder so
// that the caller can chain the kind's own fields.
template <class T>
Engine::ClassBuilder<T> Placed(const std::string& name)
{
    auto builder = ClassRegistry::Register<T>(name);
    builder.Field("hasCollision", &SElement::hasCollision);
    return builder;
}

// Takes the builder by value and returns nothing, so it relies on a copied builder adding to the
// same class entry.
template <class T>
void GroundFields(Engine::ClassBuilder<T> builder)
{
    builder.Field("groundId", &Ground::groundId);
}

// Names the members through T instead of a base class, so it fits any class that has speed,
// distance and isLoop, related or not.
template <class T>
void TripFields(Engine::ClassBuilder<T> builder)
{
    builder.Field("speed", &T::speed).Field("distance", &T::distance).Field("isLoop", &T::isLoop);
}

// Names the members through SupplyPoint, so T has to be that class or derive from it.
template <class T>
void SupplyFields(Engine::ClassBuilder<T> builder)
{
    builder.Field("cdTime", &SupplyPoint::cdTime)
        .Field("pickTime", &SupplyPoint::pickTime)
        .Field("effect", &SupplyPoint::effect)
        .Field("loadingSprite", &SupplyPoint::loadingSprite);
}

} // namespace

void RegisterPlacedElementComponents()
{
    GroundFields(Placed<Ground>("Ground"));
    // Kept in a variable because two field groups are added to the same registration; calling
    // Placed again would register the class a second time.
    auto moving = Placed<MomingGround>("MomingGround");
    GroundFields(moving);
    TripFields(moving);
    Placed<Thorns>("Thorns");
    TripFields(Placed<MovingThorns>("MovingThorns"));
    Placed<Marshmallow>("Marshmallow").Field("elasticity", &Marshmallow::elasticity);
    Placed<VertigoArea>("VertigoArea")
        .Field("dizzyTime", &VertigoArea::dizzyTime)
        .Field("extraSpeed", &VertigoArea::extraSpeed);
    Placed<Windmill>("Windmill")
        .Field("windmillVelocity", &Windmill::windmillVelocity)
        .Field("addVelocity", &Windmill::addVelocity)
        .Field("duration", &Windmill::duration);
    Placed<PowerGrid>("PowerGrid")
        .Field("dizzyTime", &PowerGrid::dizzyTime)
        .Field("speedDecayFactor", &PowerGrid::speedDecayFactor)
        .Field("cycletime", &PowerGrid::cycletime)
        .Field("delay", &PowerGrid::delay)
        .Field("isShowAtBegin", &PowerGrid::isShowAtBegin);
    Placed<Shelter>("Shelter");
    SupplyFields(Placed<SupplyPoint>("SupplyPoint"));
    auto score = Placed<ScoreSupplyPoint>("ScoreSupplyPoint");
    SupplyFields(score);
    // Comes on top of the supply fields, which the derived class does not get from SupplyPoint's
    // own registration.
    score.Field("addScoreValue", &ScoreSupplyPoint::addScoreValue);

    // The last two are scene parts, not elements, so they bypass Placed and get no hasCollision
    // field.
    ClassRegistry::Register<CyclicalHide>("CyclicalHide")
        .Field("cycletime", &CyclicalHide::cycletime)
        .Field("changeInterval", &CyclicalHide::changeInterval)
        .Field("delay", &CyclicalHide::delay)
        .Field("isShowAtBegin", &CyclicalHide::isShowAtBegin);
    TripFields(ClassRegistry::Register<ElemLinearMotion>("ElemLinearMotion"));
}

void RegisterPlacedElementRecords()
{
    // Kinds without recordable state, such as Ground and Marshmallow, have no entry here.
    MementoRegistry& records = MementoRegistry::Instance();
    records.Register<MomingGroundMmt>("MomingGroundMmt");
    records.Register<MovingThornsMmt>("MovingThornsMmt");
    records.Register<WindmillMmt>("WindmillMmt");
    records.Register<SupplyPointMmt>("SupplyPointMmt");
    records.Register<PowerGridMmt>("PowerGridMmt");
}
