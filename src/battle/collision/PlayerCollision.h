#pragma once

#include "battle/player/PlayerComponentBase.h"
#include "math/DVector2.h"
#include "physics/Common/FixedArray.h"
#include "physics/Common/HandlerList.h"

#include <memory>
#include <vector>

namespace KestrowPhysics::Dynamics {
class Body;
class Fixture;
namespace Contacts {
class Contact;
}
} // namespace KestrowPhysics::Dynamics
class Ground;

// A player's collision part: bounces the player off what it touches, pushes
// deep overlaps apart, lands it on grounds and bursts its balloon when
// another player's foot strikes it.
class PlayerCollision : public PlayerComponentBase {
public:
    using Body = KestrowPhysics::Dynamics::Body;
    using Fixture = KestrowPhysics::Dynamics::Fixture;
    using Contact = KestrowPhysics::Dynamics::Contacts::Contact;

    enum class CollisionPart { Ballon = 0, Other = 1, Foot = 2 };

    // Class-wide settings; InitConfig reads them from the defaults file.
    static inline DFloat Elasticity = DFloat::FromRaw(52428);
    static inline DFloat BallonColliderOffset = DFloat(40);
    static inline DFloat FootColliderOffset = DFloat(40);
    static inline DFloat DecayFactorAfterHurt = DFloat::FromRaw(32768);
    static inline DFloat DecayTimeAfterHurt = DFloat::FromRaw(32768);
    static inline DFloat PhysicsDeltaTime = DFloat::FromRaw(2184);
    static inline DFloat CollisionProtectTime = DFloat::FromRaw(2184);
    static inline DFloat CollisionRepairLimit = DFloat::FromRaw(655);
    static inline DFloat PosRepairLimit = DFloat::FromRaw(131072);
    // The push out of a deep overlap: 0.3 of the penetration.
    static constexpr DFloat PosRepairFactor = DFloat::FromRaw(19660);
    // Reads "Elasticity", "BallonColliderOffset", "FootColliderOffset",
    // "DecayFactorAfterHurt" and "DecayTimeAfterHurt". A zero elasticity
    // keeps the previous protect time instead of dividing by zero.
    static void InitConfig();

    PlayerCollision();
    ~PlayerCollision() override;

    // Stores the owner and registers the handlers on the body's fixtures
    // tagged "Player".
    void Initialize(Player* player) override;
    // Adds (true) or removes (false) the three handlers on every fixture of
    // the player's body tagged "Player".
    void RegistCollisionCallback(bool setting);
    // Always true: the world never drops the contact.
    virtual bool OnEnter(Fixture* self, Fixture* other, Contact* contact);
    void OnStay(Fixture* self, Fixture* other, Contact* contact);
    void OnExit(Fixture* self, Fixture* other);

    // The bounce of both sides; false when the other body has no collision
    // effect on the player.
    bool HandleCollision(bool isEnter, Fixture* self, Fixture* other, Contact* contact, DVector2 normal);
    // The bounce of one body off normal, and the push out of a deep overlap.
    // relSpeed has no effect.
    static void RevertCollision(Body* body, DVector2 normal, DVector2 relSpeed, DFloat penetration, DFloat elasticity);
    // Which part of the character's polygon the contact points touch; a
    // fixture that is not a polygon has no parts and reads as Other.
    static CollisionPart GetPart(Fixture* fixture, const KestrowPhysics::Common::FixedArray2<DVector2>& points);
    static CollisionPart GetPart(Fixture* fixture, Contact* contact);
    // The contact's world normal, normalised, pointing from other's body
    // toward self's.
    static DVector2 GetNormal(Fixture* self, Contact* contact);
    // Lands the player when the normal is exactly (0, 1) and there is a
    // ground.
    void standOnGround(DVector2 playerNormal, Ground* ground);

    bool initialized = false;

private:
    struct Registration {
        Fixture* fixture;
        KestrowPhysics::Common::HandlerToken enter;
        KestrowPhysics::Common::HandlerToken stay;
        KestrowPhysics::Common::HandlerToken exit;
    };
    std::vector<Registration> _registrations;
    // What the handlers reach this part through: cleared when the part goes,
    // so a handler that outlives it does nothing.
    std::shared_ptr<PlayerCollision*> _self;
};
