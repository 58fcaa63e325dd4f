#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "physics/Collision/TimeOfImpact.h"
#include "physics/Common/Flags.h"
#include "physics/Common/HandlerList.h"
#include "physics/Common/RingQueue.h"
#include "physics/Common/UserObject.h"
#include "physics/Dynamics/ContactManager.h"
#include "physics/Dynamics/Island.h"
#include "physics/Dynamics/TimeStep.h"

namespace KestrowPhysics::Dynamics {

class Body;
class Fixture;

enum class WorldFlags : int {
    None = 0,
    NewFixture = 1, // a fixture was created since the last pair search
    ClearForces = 4,
    SubStepping = 16,
};

} // namespace KestrowPhysics::Dynamics

namespace KestrowPhysics {
template <>
struct EnableFlagOperators<Dynamics::WorldFlags> : std::true_type {
};
} // namespace KestrowPhysics

namespace KestrowPhysics::Dynamics {

using BodyDelegate = std::function<void(Body*)>;
using FixtureDelegate = std::function<void(Fixture*)>;
using OnAllCollisionFinishedEventHandler = std::function<void()>;
// Receives a ray hit: the fixture, the point, the normal and the fraction;
// returns the new maximum fraction (0 ends the cast).
using RayCastCallback = std::function<DFloat(Fixture*, const DVector2&, const DVector2&, DFloat)>;

// The deterministic collision world: bodies in order of addition, contacts
// in ascending pair key, islands seeded from the last body backwards. It
// moves every awake dynamic body by its own velocity and reports contacts;
// it resolves no collision.
class World {
public:
    // Constructing a world resets the process-wide counter of body numbers
    // (Body::_bodyIdCounter) to 0, so the first body of every world is body
    // 0 and the numbers that order equal pair keys are the same on every
    // client; one world lives at a time. The other counters behind it are
    // the contact creation numbers (per world, in the contact manager) and
    // the handler subscription tokens (Common::NextHandlerToken, process-wide
    // and never reset), which order nothing.
    explicit World(const DVector2& gravity);
    // A world whose broad phase is a quad tree over `span` (5 elements a node
    // before it splits, depth 10) instead of the dynamic tree.
    World(const DVector2& gravity, const Collision::AABB& span);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Notifications: a queued body entered or left BodyList; every contact
    // was updated (raised before the bodies move); a fixture was created or
    // destroyed.
    Common::HandlerList<void(Body*)> BodyAdded;
    Common::HandlerList<void(Body*)> BodyRemoved;
    Common::HandlerList<void()> OnCollisionFinished;
    Common::HandlerList<void(Fixture*)> FixtureAdded;
    Common::HandlerList<void(Fixture*)> FixtureRemoved;

    WorldFlags Flags = WorldFlags::ClearForces;
    // A disabled world only processes its queues.
    bool Enabled = true;
    // Stored and handed to the island, which ignores it.
    DVector2 Gravity;
    // Timing figures; never measured, always 0.
    DFloat UpdateTime;
    DFloat ContinuousPhysicsTime;
    DFloat AddRemoveTime;
    DFloat ContactsUpdateTime;
    DFloat SolveUpdateTime;

    // Makes a body (static, awake, enabled) owned by this world and queues it
    // for addition at the start of the next step.
    Body* CreateBody(Common::UserObject userData = {});

    void Step(DFloat dt);
    void AddBody(Body* body);
    void RemoveBody(Body* body);
    void ProcessChanges();
    void Clear();

    const std::vector<Body*>& BodyList() const { return _bodyList; }
    Dynamics::ContactManager& ContactManager() { return *_contactManager; }
    const Dynamics::ContactManager& ContactManager() const { return *_contactManager; }
    int ProxyCount() const { return _contactManager->BroadPhase->ProxyCount(); }

    bool AutoClearForces() const { return Has(Flags, WorldFlags::ClearForces); }
    void SetAutoClearForces(bool value);
    bool EnableSubStepping() const { return Has(Flags, WorldFlags::SubStepping); }
    void SetEnableSubStepping(bool value);

    void QueryAABB(const std::function<bool(Fixture*)>& callback, const Collision::AABB& aabb);
    Fixture* TestPoint(const DVector2& point);
    std::vector<Fixture*> TestPointAll(const DVector2& point);
    void RayCast(const RayCastCallback& callback, const DVector2& point1, const DVector2& point2);

    // Takes over a destroyed fixture until the contacts that refer to it have
    // been released.
    void DeferFree(std::unique_ptr<Fixture> fixture);
    // Bodies and fixtures waiting to be freed (for tests).
    std::size_t PendingFreeCount() const { return _freeBodies.size() + _freeFixtures.size(); }

    // Internal state of the step, public for the contact manager, the island
    // and tests: destroyed contacts waiting for reuse (oldest first, taken
    // by the contact manager), the previous step's inverse length, the one
    // reusable island, the island search's stack, and fields kept but never
    // read (the step-complete flag and the continuous pass's input).
    Common::RingQueue<Contacts::Contact*> ContactPool{256};
    DFloat _invDt0;
    Dynamics::Island Island;
    std::vector<Body*> _stack;
    bool _stepComplete = true;
    Collision::TOIInput _input;

private:
    World(const DVector2& gravity, std::unique_ptr<Collision::IBroadPhase> broadPhase);
    void ProcessAddedBodies();
    void ProcessRemovedBodies();
    void Solve(const TimeStep& step);
    void FreeReleased();

    std::vector<Body*> _bodyAddList;
    std::vector<Body*> _bodyRemoveList;
    std::unique_ptr<Dynamics::ContactManager> _contactManager;
    std::vector<Body*> _bodyList;
    // Ownership: bodies not yet removed, and removed bodies and destroyed
    // fixtures waiting for the contact release.
    std::vector<std::unique_ptr<Body>> _bodies;
    std::vector<std::unique_ptr<Body>> _freeBodies;
    std::vector<std::unique_ptr<Fixture>> _freeFixtures;
    // The contacts the last island search marked.
    std::vector<Contacts::Contact*> _islandContacts;
};

} // namespace KestrowPhysics::Dynamics
