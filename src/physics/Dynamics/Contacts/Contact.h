#pragma once

#include <cstdint>

#include "physics/Collision/Manifold.h"
#include "physics/Common/Flags.h"
#include "physics/Common/Transform.h"

namespace KestrowPhysics::Dynamics {
class Body;
class Fixture;
class ContactManager;
} // namespace KestrowPhysics::Dynamics

namespace KestrowPhysics::Dynamics::Contacts {

enum class ContactFlags : int {
    None = 0,
    Island = 1, // marked by the island search
    Touching = 2,
    Enabled = 4,
    Filter = 8, // the pair must be filtered again
    BulletHit = 16,
    TOI = 32,
    GC = 64, // destroyed, waiting to leave the table
};

} // namespace KestrowPhysics::Dynamics::Contacts

namespace KestrowPhysics {
template <>
struct EnableFlagOperators<Dynamics::Contacts::ContactFlags> : std::true_type {
};
} // namespace KestrowPhysics

namespace KestrowPhysics::Dynamics::Contacts {

enum class ContactType : int {
    NotSupported = 0,
    Polygon = 1,
    PolygonAndCircle = 2,
    Circle = 3,
    EdgeAndPolygon = 4,
    EdgeAndCircle = 5,
    ChainAndPolygon = 6,
    ChainAndCircle = 7,
};

class Contact;

// A contact's entry in one body's doubly linked contact list.
class ContactEdge {
public:
    Contacts::Contact* Contact = nullptr;
    ContactEdge* Next = nullptr;
    Dynamics::Body* Other = nullptr;
    ContactEdge* Prev = nullptr;
};

// One pair of fixtures of two different bodies whose broad-phase boxes
// overlap: its manifold, touch state and place in the contact table.
//
// The public surface comes first. The fields are laid out for the step,
// which visits every contact several times: the first cache line holds the
// flags with body A's list entry (so the island search, coming from body A,
// reads one line) and what the contact update reads first (body A, the
// proxies); the second line body B's list entry, the fixtures and body B;
// the manifold fills the third and fourth. What updating a contact does not
// read (the table's tie-break numbers, the pair-set mark, the continuous
// pass's fields) sits in the fifth, so that the update touches four lines.
class alignas(64) Contact {
public:
    // The contact type by the shape types of the two fixtures, in the order
    // they were passed to creation.
    static const ContactType _registers[4][4];

    // The pair key of two fixture IDs: max * max + max + min, wrapping in
    // 32 bits.
    static int PairKey(int idA, int idB);

    Contact() = default;
    Contact(const Contact&) = delete;
    Contact& operator=(const Contact&) = delete;

    bool IsTouching() const { return Has(Flags, ContactFlags::Touching); }
    bool Enabled() const { return Has(Flags, ContactFlags::Enabled); }
    void SetEnabled(bool value)
    {
        if (value)
            Flags |= ContactFlags::Enabled;
        else
            Flags &= ~ContactFlags::Enabled;
    }
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    void FlagForFiltering() { Flags |= ContactFlags::Filter; }

    void GetManifold(Collision::Manifold& manifold) const { manifold = Manifold; }

    // The manifold in world coordinates: a normal from A to B and up to two
    // points midway between the two surfaces. Once a fixture of the contact
    // has been destroyed (for instance by an earlier handler of the same
    // step), the manifold is empty: a zero normal and zero points.
    void GetWorldManifold(DVector2& normal, Common::FixedArray2<DVector2>& points) const;

    // A penetration figure without the shapes' radii (for circles, the
    // squared distance of the centres); 0 once a fixture has been destroyed.
    DFloat GetPenetration() const;

    // Ordering and identity of the contact table: by pair key.
    int CompareTo(const Contact& other) const;
    int GetHashCode() const { return _hash; }
    bool Equals(const Contact& other) const;

    // Re-initialises a new or pooled contact for two fixtures (none for a
    // contact going back to the pool).
    void Reset(Dynamics::Fixture* fA, int indexA, Dynamics::Fixture* fB, int indexB);

    // Recomputes the manifold (or the sensor overlap) and raises the
    // fixtures' begin, still-touching and separation handlers.
    void Update(Dynamics::ContactManager& contactManager);

    // Fixture A's separation handlers, then fixture B's.
    void RaiseSeparation();

    // Data, in the order described above. Marked "internal" are the fields
    // the contact table, the contact manager and the island search keep.
    // The Island bit belongs to the island search, GC to the contact manager.
    ContactFlags Flags = ContactFlags::None;
    // Internal: the pair key (see PairKey), the table's first order.
    int _hash = 0;
    // The contact's entry in the contact list of body A.
    ContactEdge NodeA;
    // Internal: the fixtures' bodies, cached at reset (a fixture never
    // changes its body), for the contact manager.
    Dynamics::Body* _bodyA = nullptr;
    // Internal: the broad-phase proxies of the two children, cached at
    // reset (a fixture's proxies are only removed after its contacts are
    // destroyed), for the contact manager.
    int _proxyIdA = -1;
    int _proxyIdB = -1;
    int ChildIndexA = 0;
    int ChildIndexB = 0;

    // The contact's entry in the contact list of body B.
    ContactEdge NodeB;
    Dynamics::Fixture* FixtureA = nullptr;
    Dynamics::Fixture* FixtureB = nullptr;
    Dynamics::Body* _bodyB = nullptr;
    ContactType _type = ContactType::NotSupported;
    // Internal: the deterministic tie-break of equal pair keys in the
    // table's order: the two bodies' numbers and the contact's creation
    // number (read when the contact joins the table).
    int _bodyIdA = 0;

    Collision::Manifold Manifold;

    int _bodyIdB = 0;
    // Internal: whether the contact manager's set of contact pairs holds
    // this contact's two proxies.
    bool _pairListed = false;
    std::uint64_t _serial = 0;
    DFloat TangentSpeed;
    DFloat TOI;
    int TOICount = 0;

private:
    // Sets or clears the Touching flag, keeping the bodies' counts of
    // touching contacts while the contact is linked (not destroyed).
    void SetTouching(bool touching);
    // False once a fixture of the contact has been destroyed.
    bool FixturesAlive() const;
    void Evaluate(Collision::Manifold& manifold, const Common::Transform& transformA,
                  const Common::Transform& transformB) const;
};

} // namespace KestrowPhysics::Dynamics::Contacts
