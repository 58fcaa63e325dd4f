#pragma once

#include "battle/player/PlayerComponentBase.h"
#include "math/DVector2.h"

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
    static void InitConfig();

    ~PlayerCollision() override;

    // Stores the owner and registers the handlers on the body's fixtures
    // tagged "Player".
    void Initialize(Player* player) override;
    void RegistCollisionCallback(bool setting);
    virtual bool OnEnter(Fixture* self, Fixture* other, Contact* contact);
    void OnStay(Fixture* self, Fixture* other, Contact* contact);
    void OnExit(Fixture* self, Fixture* other);

    bool initialized = false;
};
