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
    Common::HandlerList<void(Body*)> BodyAdded;
    Common::HandlerList<void(Body*)> BodyRemoved;
    Common::HandlerList<void()> OnCollisionFinished;
    // Destroyed contacts waiting for reuse, oldest first.
    Common::RingQueue<Contacts::Contact*> ContactPool{256};
    Common::HandlerList<void(Fixture*)> FixtureAdded;
    Common::HandlerList<void(Fixture*)> FixtureRemoved;
    WorldFlags Flags = WorldFlags::ClearForces;
    DFloat _invDt0;
    Dynamics::Island Island;
    std::vector<Body*> _stack;
    bool _stepComplete = true;
    Collision::TOIInput _input;
    bool Enabled = true;
    DFloat UpdateTime;
    DFloat ContinuousPhysicsTime;
    DFloat AddRemoveTime;
    DFloat ContactsUpdateTime;
    DFloat SolveUpdateTime;
    DVector2 Gravity;

    explicit World(const DVector2& gravity);
    // A world whose broad phase is a quad tree over `span` (5 elements a node
    // before it splits, depth 10) instead of the dynamic tree.
    World(const DVector2& gravity, const Collision::AABB& span);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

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
