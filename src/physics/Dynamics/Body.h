#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "physics/Collision/Shapes/Shape.h"
#include "physics/Common/Flags.h"
#include "physics/Common/HandlerList.h"
#include "physics/Common/Sweep.h"
#include "physics/Common/UserObject.h"
#include "physics/Dynamics/Fixture.h"

class KRBodyComponent;

namespace KestrowPhysics::Dynamics {

class World;

namespace Contacts {
class Contact;
class ContactEdge;
} // namespace Contacts

enum class BodyType : int {
    Static = 0,
    Dynamic = 1,
};

enum class BodyFlags : int {
    None = 0,
    Island = 1,
    Awake = 2,
    AutoSleep = 4,
    Bullet = 8,
    FixedRotation = 16,
    Enabled = 32,
    IgnoreGravity = 64,
    IgnoreCCD = 128,
};

} // namespace KestrowPhysics::Dynamics

namespace KestrowPhysics {
template <>
struct EnableFlagOperators<Dynamics::BodyFlags> : std::true_type {
};
} // namespace KestrowPhysics

namespace KestrowPhysics::Dynamics {

// A rigid body without mass: a position, an angle, a linear and an angular
// velocity, a type (static or dynamic) and its fixtures. Bodies are made by
// World::CreateBody and owned by their world; they join the world's body
// list at the start of the next step and leave it at the start of the step
// after Dispose (or World::RemoveBody). A removed body is freed only after
// the contacts that referred to it have been released.
class alignas(64) Body {
public:
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    Dynamics::BodyType BodyType() const { return _bodyType; }
    void SetBodyType(Dynamics::BodyType type);

    DVector2 Position() const { return Xf.p; }
    void SetPosition(const DVector2& position);
    DFloat Rotation() const { return Sweep.A; }
    void SetRotation(DFloat rotation);

    DVector2 LinearVelocity() const { return LinearVelocityInternal; }
    void SetLinearVelocity(const DVector2& v);
    DFloat AngularVelocity() const { return AngularVelocityInternal; }
    void SetAngularVelocity(DFloat w);

    bool Awake() const;
    void SetAwake(bool value);
    bool SleepingAllowed() const { return Has(Flags, BodyFlags::AutoSleep); }
    void SetSleepingAllowed(bool value);
    bool Enabled() const { return Has(Flags, BodyFlags::Enabled); }
    void SetEnabled(bool value);
    bool IsStatic() const { return _bodyType == Dynamics::BodyType::Static; }
    void SetIsStatic(bool value);
    void SetIsSensor(bool value);
    bool FixedRotation() const { return Has(Flags, BodyFlags::FixedRotation); }
    void SetFixedRotation(bool value);
    bool IsBullet() const { return Has(Flags, BodyFlags::Bullet); }
    void SetIsBullet(bool value);

    void GetTransform(Common::Transform& transform) const { transform = Xf; }

    // Subscribing a body adds the handler to every fixture the body has now,
    // under one token; fixtures created later do not get it. Unsubscribing
    // removes that token's handler from the fixtures the body has now.
    Common::HandlerToken AddOnCollision(OnCollisionEventHandler handler);
    void RemoveOnCollision(Common::HandlerToken token);
    Common::HandlerToken AddOnStay(OnStayEventHandler handler);
    void RemoveOnStay(Common::HandlerToken token);
    Common::HandlerToken AddOnSeparation(OnSeparationEventHandler handler);
    void RemoveOnSeparation(Common::HandlerToken token);

    Fixture* CreateFixture(const Collision::Shapes::Shape& shape, Common::UserObject userData, int id, int layer);
    Fixture* CreateFixture(const Collision::Shapes::Shape& shape, int id, int layer);
    void DestroyFixture(Fixture* fixture);

    void SetTransform(const DVector2& position, DFloat angle);
    void SetTransformIgnoreContacts(const DVector2& position, DFloat angle);
    void SynchronizeTransform();
    void SynchronizeFixtures();
    // True when this body or the other is dynamic.
    bool ShouldCollide(const Body* other) const;

    void ResetDynamics();
    // Once: queues the body for removal from its world.
    void Dispose();

    DVector2 WorldCenter() const { return Sweep.C; }
    DVector2 LocalCenter() const { return Sweep.LocalCenter; }
    void SetLocalCenter(const DVector2&) {}
    DFloat Revolutions() const;

    DVector2 GetWorldPoint(const DVector2& localPoint) const;
    DVector2 GetWorldVector(const DVector2& localVector) const;
    DVector2 GetLocalPoint(const DVector2& worldPoint) const;
    DVector2 GetLocalVector(const DVector2& worldVector) const;
    DVector2 GetLinearVelocityFromWorldPoint(const DVector2& worldPoint) const;
    DVector2 GetLinearVelocityFromLocalPoint(const DVector2& localPoint) const;

    Body* Clone() const;
    Body* DeepClone() const;

    // Moves the sweep to the fraction alpha (continuous pass only).
    void Advance(DFloat alpha);

    static void ResetBodyCounter() { _bodyIdCounter = 0; }

    // The next body number (process-wide); every world's constructor sets it
    // to 0.
    static inline int _bodyIdCounter = 0;

    // Data, laid out for the step in cache lines (a body is aligned to one):
    // the first holds what the island search and the contact update read
    // (flags, type, the contact list, the transform), the second the
    // velocities, the sleep clock and the transform at the start of the
    // step, the next two the sweep, the fixtures and the position handlers,
    // the fifth the remembered rotations; what the step does not read
    // follows. Marked "internal" are the fields the island and the contact
    // manager keep; game code goes through the operations above.
    //
    // Internal: the Island bit belongs to the island search.
    BodyFlags Flags = BodyFlags::None;
    // Internal: read through BodyType().
    Dynamics::BodyType _bodyType = Dynamics::BodyType::Static;
    // Internal: head of the body's contact edges, newest first (kept by the
    // contact manager; walked by the island search).
    Contacts::ContactEdge* ContactList = nullptr;
    // Internal: how many contacts of ContactList are touching (kept by the
    // contacts and the contact manager), so that the island search passes
    // over the lists that hold none.
    int TouchingContactCount = 0;
    // Internal: the body's place in the current island.
    int IslandIndex = 0;
    Common::Transform Xf;
    int BodyId = 0;

    // Internal: read and written through the velocity operations.
    DVector2 LinearVelocityInternal;
    DFloat AngularVelocityInternal;
    // Internal: seconds below the sleep tolerances (the island).
    DFloat SleepTime;
    // Internal: the transform at the start of the step, for the broad phase.
    Common::Transform Xf0;

    // Internal: the centre and angle before and after the step (the island).
    Common::Sweep Sweep;
    std::vector<Fixture*> FixtureList;
    // Raised after the position or rotation changed: the position, the
    // rotation and the kind (1 position set, 2 rotation set, 3 transform
    // synchronised).
    Common::HandlerList<void(DVector2, DFloat, int)> OnChangePosAndRot;
    Dynamics::World* World = nullptr;

private:
    // The step turns the same angles into rotations again and again (the
    // angle before and after a step, and an unchanged angle when the body
    // does not turn), so the last two are kept (see RotationOf).
    struct RotationMemo {
        DFloat angle;
        Common::Rot rotation;
        bool valid = false;
    };
    RotationMemo _rotationMemo[2];

public:
    bool InWorld = false;
    Common::UserObject UserData;
    std::string UserTag;
    ::KRBodyComponent* UserKRBodyComponent = nullptr;
    bool IsDisposed = false;

private:
    friend class Dynamics::World;
    friend class Dynamics::Fixture;
    Body(Dynamics::World* world, Common::UserObject userData);

    // Destroys every contact of the body, walking its list from the head.
    void DestroyAllContacts();
    // The rotation of an angle, from the two remembered ones when it is one
    // of their angles; the result is the same as Rot::Set's.
    Common::Rot RotationOf(DFloat angle);
    int _rotationMemoNext = 0;
    // The body's fixtures are owned here; FixtureList keeps their order.
    std::vector<std::unique_ptr<Fixture>> _ownedFixtures;
    bool _removed = false;
};

} // namespace KestrowPhysics::Dynamics
