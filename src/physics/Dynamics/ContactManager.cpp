#include "physics/Dynamics/ContactManager.h"

#include "physics/Collision/DynamicTreeBroadPhase.h"
#include "physics/Collision/Shapes/PolygonShape.h"

#include "physics/Dynamics/Body.h"
#include "physics/Dynamics/Fixture.h"
#include "physics/Dynamics/World.h"

namespace KestrowPhysics::Dynamics {

using Collision::Shapes::ShapeType;
using Contacts::Contact;
using Contacts::ContactEdge;
using Contacts::ContactFlags;

namespace {

// Clears a flag for as long as the guard lives, so that an error raised by a
// contact handler cannot leave the manager believing it is still colliding.
class CollidingScope {
public:
    CollidingScope(bool& flag, ContactTable& table) : flag_(flag), table_(table)
    {
        flag_ = true;
        table_.SetLocked(true);
    }
    ~CollidingScope()
    {
        flag_ = false;
        table_.SetLocked(false);
    }
    CollidingScope(const CollidingScope&) = delete;
    CollidingScope& operator=(const CollidingScope&) = delete;

private:
    bool& flag_;
    ContactTable& table_;
};

void Unlink(ContactEdge& node, Body* body)
{
    if (node.Prev != nullptr)
        node.Prev->Next = node.Next;
    if (node.Next != nullptr)
        node.Next->Prev = node.Prev;
    if (&node == body->ContactList)
        body->ContactList = node.Next;
}

void LinkAtHead(ContactEdge& node, Contact* contact, Body* body, Body* other)
{
    node.Contact = contact;
    node.Other = other;
    node.Prev = nullptr;
    node.Next = body->ContactList;
    if (body->ContactList != nullptr)
        body->ContactList->Prev = &node;
    body->ContactList = &node;
}

bool IsActive(const Body* body) { return body->BodyType() == BodyType::Dynamic && body->Awake(); }

// Fetches a polygon's vertices and normals, which live apart from the shape.
void PrefetchOutline(const Collision::Shapes::Shape* shape)
{
    if (shape == nullptr || shape->ShapeType != ShapeType::Polygon)
        return;
    const auto* polygon = static_cast<const Collision::Shapes::PolygonShape*>(shape);
    __builtin_prefetch(polygon->Vertices.data());
    __builtin_prefetch(polygon->Normals.data());
}

} // namespace

ContactManager::ContactManager(Dynamics::World* world, std::unique_ptr<Collision::IBroadPhase> broadPhase)
    : BroadPhase(std::move(broadPhase)), _world(world)
{
    _removeList.reserve(8);
    OnBroadphaseCollision = [this](FixtureProxy& a, FixtureProxy& b) { AddPair(a, b); };
    BroadPhase->SetKnownPairs(&_contactPairs);
}

ContactManager::~ContactManager() = default;

void ContactManager::FindNewContacts()
{
    if (_colliding)
        return;
    BroadPhase->UpdatePairs(OnBroadphaseCollision);
    ContactList.Settle();
}

void ContactManager::AddPair(FixtureProxy& proxyA, FixtureProxy& proxyB)
{
    Fixture* fixtureA = proxyA.Fixture;
    Fixture* fixtureB = proxyB.Fixture;
    int indexA = proxyA.ChildIndex;
    int indexB = proxyB.ChildIndex;

    // Fixture A has the smaller ID; on equal IDs the first proxy's stays A.
    if (fixtureA->ID > fixtureB->ID) {
        Fixture* f = fixtureA;
        fixtureA = fixtureB;
        fixtureB = f;
        int i = indexA;
        indexA = indexB;
        indexB = i;
    }

    Body* bodyA = fixtureA->Body();
    Body* bodyB = fixtureB->Body();
    if (bodyA == bodyB)
        return;

    // Is there a contact for this pair already? While every linked contact
    // is in the set of contact pairs (under its children's current proxies),
    // the set answers; otherwise body B's list does.
    if (_unlistedContacts == 0 && indexA < fixtureA->ProxyCount && indexB < fixtureB->ProxyCount) {
        if (_contactPairs.Contains(fixtureA->Proxies[static_cast<std::size_t>(indexA)].ProxyId,
                                   fixtureB->Proxies[static_cast<std::size_t>(indexB)].ProxyId))
            return;
    } else {
        for (ContactEdge* edge = bodyB->ContactList; edge != nullptr; edge = edge->Next) {
            if (edge->Other != bodyA)
                continue;
            const Contact* c = edge->Contact;
            if (c->FixtureA == fixtureA && c->FixtureB == fixtureB && c->ChildIndexA == indexA &&
                c->ChildIndexB == indexB)
                return;
            if (c->FixtureA == fixtureB && c->FixtureB == fixtureA && c->ChildIndexA == indexB &&
                c->ChildIndexB == indexA)
                return;
        }
    }

    if (!bodyB->ShouldCollide(bodyA))
        return;
    if (!ShouldCollide(fixtureA, fixtureB))
        return;
    if (fixtureA->BeforeCollision && !fixtureA->BeforeCollision.Invoke(fixtureA, fixtureB))
        return;
    if (fixtureB->BeforeCollision && !fixtureB->BeforeCollision.Invoke(fixtureB, fixtureA))
        return;

    Contact* c = CreateContact(fixtureA, indexA, fixtureB, indexB);
    ContactList.Insert(c);

    // Link the contact into both bodies' lists, newest first.
    Body* contactBodyA = c->_bodyA;
    Body* contactBodyB = c->_bodyB;
    LinkAtHead(c->NodeA, c, contactBodyA, contactBodyB);
    LinkAtHead(c->NodeB, c, contactBodyB, contactBodyA);
    ListPair(c);
}

void ContactManager::ListPair(Contact* contact)
{
    _contactPairs.Insert(contact->_proxyIdA, contact->_proxyIdB);
    contact->_pairListed = true;
}

void ContactManager::UnlistPair(Contact* contact)
{
    if (!contact->_pairListed)
        return;
    _contactPairs.Erase(contact->_proxyIdA, contact->_proxyIdB);
    contact->_pairListed = false;
}

void ContactManager::UnlistPairs(const Body* body)
{
    for (const ContactEdge* edge = body->ContactList; edge != nullptr; edge = edge->Next) {
        if (edge->Contact->_pairListed) {
            UnlistPair(edge->Contact);
            ++_unlistedContacts;
        }
    }
}

Contact* ContactManager::CreateContact(Fixture* fixtureA, int indexA, Fixture* fixtureB, int indexB)
{
    ShapeType type1 = fixtureA->ShapeType();
    ShapeType type2 = fixtureB->ShapeType();

    Contact* c;
    if (!_world->ContactPool.empty()) {
        c = _world->ContactPool.front();
        _world->ContactPool.pop_front();
    } else {
        constexpr int blockSize = 256;
        if (_contactBlocks.empty() || _lastBlockUsed == blockSize) {
            _contactBlocks.push_back(std::make_unique<Contact[]>(blockSize));
            _lastBlockUsed = 0;
        }
        c = &_contactBlocks.back()[_lastBlockUsed++];
    }

    // For a circle and a polygon the polygon becomes A; an edge stays before
    // a polygon.
    bool swap = (type1 < type2 && !(type1 == ShapeType::Edge && type2 == ShapeType::Polygon)) ||
                (type1 == ShapeType::Polygon && type2 == ShapeType::Edge);
    if (swap)
        c->Reset(fixtureB, indexB, fixtureA, indexA);
    else
        c->Reset(fixtureA, indexA, fixtureB, indexB);
    c->_serial = _nextSerial++;
    c->_type = Contact::_registers[static_cast<int>(type1)][static_cast<int>(type2)];
    return c;
}

void ContactManager::Destroy(Contact* contact)
{
    // A contact already destroyed in this step (for instance by a handler
    // that disabled its body) is not destroyed again: it must reach the pool
    // exactly once.
    if (Has(contact->Flags, ContactFlags::GC))
        return;

    Body* bodyA = contact->_bodyA;
    Body* bodyB = contact->_bodyB;

    if (EndContact && contact->IsTouching())
        EndContact.Invoke(contact);

    Unlink(contact->NodeA, bodyA);
    Unlink(contact->NodeB, bodyB);
    if (contact->_pairListed)
        UnlistPair(contact);
    else
        --_unlistedContacts;
    if (contact->IsTouching()) {
        --bodyA->TouchingContactCount;
        --bodyB->TouchingContactCount;
    }

    contact->Flags |= ContactFlags::GC;
    _removeList.push_back(contact);
}

void ContactManager::FlushGC()
{
    if (_removeList.empty())
        return;
    // The pool takes the contacts in the order they were destroyed.
    ContactList.RemoveReleased(_removeList);
    for (Contact* contact : _removeList) {
        _world->ContactPool.push_back(contact);
        contact->Reset(nullptr, 0, nullptr, 0);
    }
    _removeList.clear();
}

void ContactManager::Collide()
{
    ContactList.Settle();
    CollidingScope scope(_colliding, ContactList);

    const std::vector<ContactTable::Entry>& contacts = ContactList.Sorted();
    const std::size_t count = contacts.size();
    // The dynamic tree's nodes can be fetched ahead and its boxes compared
    // without a virtual call; another broad phase goes through the
    // interface. (A handler could even replace the broad phase.)
    const Collision::IBroadPhase* base = nullptr;
    const Collision::DynamicTreeBroadPhase* tree = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        if (BroadPhase.get() != base) {
            base = BroadPhase.get();
            tree = dynamic_cast<const Collision::DynamicTreeBroadPhase*>(base);
        }
        // The table is in key order, not in memory order: fetch the
        // contacts a few places ahead, their bodies, fixtures and fat boxes
        // once the contacts are in, the shapes after that and the polygons'
        // outlines last.
        if (i + 8 < count) {
            const char* ahead = reinterpret_cast<const char*>(contacts[i + 8].contact);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        if (i + 4 < count) {
            const Contact* ahead = contacts[i + 4].contact;
            __builtin_prefetch(ahead->_bodyA);
            __builtin_prefetch(ahead->_bodyB);
            __builtin_prefetch(ahead->FixtureA);
            __builtin_prefetch(ahead->FixtureB);
            if (tree != nullptr) {
                __builtin_prefetch(tree->ProxyNodeAddress(ahead->_proxyIdA));
                __builtin_prefetch(tree->ProxyNodeAddress(ahead->_proxyIdB));
            }
            // The manifold's two lines (see Contact).
            const char* lines = reinterpret_cast<const char*>(ahead);
            __builtin_prefetch(lines + 128);
            __builtin_prefetch(lines + 192);
        }
        if (i + 2 < count) {
            const Contact* ahead = contacts[i + 2].contact;
            if (ahead->FixtureA != nullptr && ahead->FixtureB != nullptr) {
                __builtin_prefetch(ahead->FixtureA->Shape());
                __builtin_prefetch(ahead->FixtureB->Shape());
            }
        }
        if (i + 1 < count) {
            const Contact* ahead = contacts[i + 1].contact;
            if (ahead->FixtureA != nullptr && ahead->FixtureB != nullptr) {
                PrefetchOutline(ahead->FixtureA->Shape());
                PrefetchOutline(ahead->FixtureB->Shape());
            }
        }
        Contact* c = contacts[i].contact;
        if (Has(c->Flags, ContactFlags::GC))
            continue;

        Body* bodyA = c->_bodyA;
        Body* bodyB = c->_bodyB;

        // A contact between resting bodies keeps its state untouched.
        if (!IsActive(bodyA) && !IsActive(bodyB))
            continue;

        if (Has(c->Flags, ContactFlags::Filter)) {
            if (!bodyB->ShouldCollide(bodyA)) {
                Destroy(c);
                continue;
            }
            if (!ShouldCollide(c->FixtureA, c->FixtureB)) {
                Destroy(c);
                continue;
            }
            c->Flags &= ~ContactFlags::Filter;
        }

        const bool overlap = tree != nullptr ? tree->FatBoxesOverlap(c->_proxyIdA, c->_proxyIdB)
                                             : BroadPhase->TestOverlap(c->_proxyIdA, c->_proxyIdB);
        if (!overlap) {
            // The fat boxes parted: end the touch and destroy the contact.
            if (c->IsTouching())
                c->RaiseSeparation();
            Destroy(c);
            continue;
        }

        c->Update(*this);
    }
}

bool ContactManager::ShouldCollide(const Fixture* fixtureA, const Fixture* fixtureB) const
{
    if (_layerTable == nullptr)
        return true;
    return !_layerTable->GetIgnoreLayerCollision(fixtureA->Layer, fixtureB->Layer);
}

} // namespace KestrowPhysics::Dynamics
