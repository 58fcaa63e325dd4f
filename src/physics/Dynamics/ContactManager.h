#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "physics/Collision/IBroadPhase.h"
#include "physics/Common/HandlerList.h"
#include "physics/Dynamics/ContactTable.h"
#include "physics/Dynamics/Contacts/Contact.h"
#include "physics/Dynamics/ILayerCollisionTable.h"

namespace KestrowPhysics::Dynamics {

class Fixture;
class World;

// Finds new pairs through the broad phase, keeps the contact table, updates
// every contact once per step and releases destroyed contacts.
class ContactManager {
public:
    // Asked after the fixtures' begin handlers; the last handler's result counts.
    Common::HandlerList<bool(Contacts::Contact*)> BeginContact;
    std::unique_ptr<Collision::IBroadPhase> BroadPhase;
    // The contact table, in ascending pair-key order.
    ContactTable ContactList;
    // Told when a touching contact ends or is destroyed.
    Common::HandlerList<void(Contacts::Contact*)> EndContact;
    Collision::BroadphaseDelegate OnBroadphaseCollision;
    // Told after each update of a non-sensor contact, with the old manifold.
    Common::HandlerList<void(Contacts::Contact*, const Collision::Manifold&)> PreSolve;

    ContactManager(Dynamics::World* world, std::unique_ptr<Collision::IBroadPhase> broadPhase);
    ~ContactManager();
    ContactManager(const ContactManager&) = delete;
    ContactManager& operator=(const ContactManager&) = delete;

    // Asks the broad phase for new pairs (not while contacts are updated).
    void FindNewContacts();
    void AddPair(FixtureProxy& proxyA, FixtureProxy& proxyB);
    void Collide();
    // Marks a contact destroyed; it leaves the table at the next FlushGC.
    void Destroy(Contacts::Contact* contact);
    // Takes the body's contacts out of the set of contact pairs before the
    // body's proxies leave the broad phase (their ids may then be handed out
    // again while the contacts still wait for their destruction).
    void UnlistPairs(const Body* body);
    void FlushGC();
    // The layer filter.
    bool ShouldCollide(const Fixture* fixtureA, const Fixture* fixtureB) const;
    void UpdateContacts() {}

    bool Colliding() const { return _colliding; }
    // The pairs of proxies that have a live contact (for tests).
    const Collision::ProxyPairSet& ContactPairs() const { return _contactPairs; }
    const std::vector<Contacts::Contact*>& RemoveList() const { return _removeList; }

    // The engine's layer-collision table, registered at start-up (none: no
    // pair of layers is ignored).
    static void SetLayerCollisionTable(const ILayerCollisionTable* table) { _layerTable = table; }
    static const ILayerCollisionTable* LayerCollisionTable() { return _layerTable; }

private:
    Contacts::Contact* CreateContact(Fixture* fixtureA, int indexA, Fixture* fixtureB, int indexB);

    void ListPair(Contacts::Contact* contact);
    void UnlistPair(Contacts::Contact* contact);

    // The proxy pairs of the linked contacts: the pair search skips them,
    // and the pair handler asks it instead of a body's contact list while
    // no linked contact is missing from it (only UnlistPairs takes linked
    // contacts out, until they are destroyed).
    Collision::ProxyPairSet _contactPairs;
    int _unlistedContacts = 0;
    std::vector<Contacts::Contact*> _removeList;
    bool _colliding = false;
    Dynamics::World* _world = nullptr;
    std::uint64_t _nextSerial = 0;
    // Every contact ever made (live, destroyed or pooled), in blocks of
    // 256 that never move.
    std::vector<std::unique_ptr<Contacts::Contact[]>> _contactBlocks;
    int _lastBlockUsed = 0;
    static inline const ILayerCollisionTable* _layerTable = nullptr;
};

} // namespace KestrowPhysics::Dynamics
