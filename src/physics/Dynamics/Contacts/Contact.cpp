/*
 * Keeps the collision state of one pair of fixtures up to date from step to step. Reset binds the
 * contact to two fixtures and caches their bodies, proxies and pair key, which the other methods
 * and the contact table then read. Each Update computes a new manifold through Evaluate, carries
 * the impulses over from the last one and picks the handlers to call by comparing the touch state
 * before and after. GetWorldManifold and GetPenetration place the stored manifold with the bodies'
 * current transforms. Update uses both fixtures unchecked, so the contact must have been reset
 * with two of them.
 */
#include "physics/Dynamics/Contacts/Contact.h"

#include <cstdint>

#include "physics/Collision/AABB.h"
#include "physics/Collision/Collision.h"
#include "physics/Collision/Shapes/ChainShape.h"
#include "physics/Collision/Shapes/CircleShape.h"
#include "physics/Collision/Shapes/EdgeShape.h"
#include "physics/Collision/Shapes/PolygonShape.h"
#include "physics/Common/MathUtils.h"
#include "physics/Dynamics/Body.h"
#include "physics/Dynamics/ContactManager.h"
#include "physics/Dynamics/Fixture.h"

namespace KestrowPhysics::Dynamics::Contacts {

using Collision::Manifold;
using Collision::ManifoldType;
using Collision::Shapes::ShapeType;
using Common::MathUtils;
using Common::Transform;

// The table is symmetric, so a type doesn't tell which fixture holds which shape. Evaluate casts
// by the order in the type's name, for instance polygon as A and circle as B, so the fixtures must
// be stored in that order. Pairs made of edges and chains alone have no collision routine.
const ContactType Contact::_registers[4][4] = {
    {ContactType::Circle, ContactType::EdgeAndCircle, ContactType::PolygonAndCircle, ContactType::ChainAndCircle},
    {ContactType::EdgeAndCircle, ContactType::NotSupported, ContactType::EdgeAndPolygon, ContactType::NotSupported},
    {ContactType::PolygonAndCircle, ContactType::EdgeAndPolygon, ContactType::Polygon, ContactType::ChainAndPolygon},
    {ContactType::ChainAndCircle, ContactType::NotSupported, ContactType::ChainAndPolygon, ContactType::NotSupported},
};

// Sorting the IDs first makes the key independent of their order: (3, 5) and (5, 3) both give 25 +
// 5 + 3 = 33.
int Contact::PairKey(int idA, int idB)
{
    int maxId = idA > idB ? idA : idB;
    int minId = idA > idB ? idB : idA;
    // The sum is done unsigned because signed overflow is undefined. Large IDs can give a negative
    // key: 46341 and 0 add up to 2147534622, which becomes -2147432674.
    std::uint32_t max = static_cast<std::uint32_t>(maxId);
    std::uint32_t min = static_cast<std::uint32_t>(minId);
    return static_cast<int>(max * max + max + min);
}

// A result of 0 means equal keys, not the same contact. Comparing instead of subtracting keeps
// keys of opposite sign from overflowing.
int Contact::CompareTo(const Contact& other) const { return _hash < other._hash ? -1 : (_hash > other._hash ? 1 : 0); }

bool Contact::Equals(const Contact& other) const
{
    // The same pair counts as equal in either order, but each child index has to move together
    // with its fixture.
    return (FixtureA == other.FixtureA && FixtureB == other.FixtureB && ChildIndexA == other.ChildIndexA &&
            ChildIndexB == other.ChildIndexB) ||
           (FixtureA == other.FixtureB && FixtureB == other.FixtureA && ChildIndexA == other.ChildIndexB &&
            ChildIndexB == other.ChildIndexA);
}

void Contact::Reset(Fixture* fA, int indexA, Fixture* fB, int indexB)
{
    // This drops every other flag at once and bypasses SetTouching, so the bodies' touching counts
    // are not adjusted here.
    Flags = ContactFlags::Enabled;
    FixtureA = fA;
    FixtureB = fB;
    ChildIndexA = indexA;
    ChildIndexB = indexB;
    // With no old points, the first Update finds no impulses to carry over from the contact's
    // previous use.
    Manifold.PointCount = 0;

    // This clears the contact's own links without mending its neighbours', so it must already be
    // out of both bodies' lists.
    NodeA.Contact = nullptr;
    NodeA.Prev = nullptr;
    NodeA.Next = nullptr;
    NodeA.Other = nullptr;
    NodeB.Contact = nullptr;
    NodeB.Prev = nullptr;
    NodeB.Next = nullptr;
    NodeB.Other = nullptr;

    TOICount = 0;
    TangentSpeed = DFloat(0);

    // A pooled contact keeps its old key and order until it is reused.
    if (FixtureA != nullptr && FixtureB != nullptr) {
        // Both fixtures need their proxies by now, as the child indices select from them directly.
        // The key and the body numbers must be set before the contact is inserted, because the
        // table copies them into its entry.
        _hash = PairKey(FixtureA->ID, FixtureB->ID);
        _bodyA = FixtureA->Body();
        _bodyB = FixtureB->Body();
        _bodyIdA = _bodyA->BodyId;
        _bodyIdB = _bodyB->BodyId;
        _proxyIdA = FixtureA->Proxies[static_cast<std::size_t>(ChildIndexA)].ProxyId;
        _proxyIdB = FixtureB->Proxies[static_cast<std::size_t>(ChildIndexB)].ProxyId;
    } else {
        _bodyA = nullptr;
        _bodyB = nullptr;
    }
}

// The casts are unchecked and rely on _type matching the actual shapes of A and B.
void Contact::Evaluate(Collision::Manifold& manifold, const Transform& transformA, const Transform& transformB) const
{
    using namespace Collision::Shapes;
    const Shape& shapeA = *FixtureA->Shape();
    const Shape& shapeB = *FixtureB->Shape();
    switch (_type) {
    case ContactType::Polygon:
        Collision::Collision::CollidePolygons(manifold, static_cast<const PolygonShape&>(shapeA), transformA,
                                              static_cast<const PolygonShape&>(shapeB), transformB);
        break;
    case ContactType::PolygonAndCircle:
        Collision::Collision::CollidePolygonAndCircle(manifold, static_cast<const PolygonShape&>(shapeA), transformA,
                                                      static_cast<const CircleShape&>(shapeB), transformB);
        break;
    case ContactType::Circle:
        Collision::Collision::CollideCircles(manifold, static_cast<const CircleShape&>(shapeA), transformA,
                                             static_cast<const CircleShape&>(shapeB), transformB);
        break;
    case ContactType::EdgeAndPolygon:
        Collision::Collision::CollideEdgeAndPolygon(manifold, static_cast<const EdgeShape&>(shapeA), transformA,
                                                    static_cast<const PolygonShape&>(shapeB), transformB);
        break;
    case ContactType::EdgeAndCircle:
        Collision::Collision::CollideEdgeAndCircle(manifold, static_cast<const EdgeShape&>(shapeA), transformA,
                                                   static_cast<const CircleShape&>(shapeB), transformB);
        break;
    case ContactType::ChainAndPolygon: {
        // One scratch edge is shared by all chain and polygon contacts and refilled on each call,
        // so nothing may hold on to it afterwards.
        static EdgeShape edge;
        static_cast<const ChainShape&>(shapeA).GetChildEdge(edge, ChildIndexA);
        Collision::Collision::CollideEdgeAndPolygon(manifold, edge, transformA,
                                                    static_cast<const PolygonShape&>(shapeB), transformB);
        break;
    }
    case ContactType::ChainAndCircle: {
        static EdgeShape edge;
        static_cast<const ChainShape&>(shapeA).GetChildEdge(edge, ChildIndexA);
        Collision::Collision::CollideEdgeAndCircle(manifold, edge, transformA, static_cast<const CircleShape&>(shapeB),
                                                   transformB);
        break;
    }
    // An unsupported pair gets no points and so doesn't count as touching.
    default: manifold.PointCount = 0; break;
    }
}

void Contact::Update(ContactManager& contactManager)
{
    // Evaluate overwrites the manifold in place, so the copy is needed both for matching impulses
    // and for PreSolve.
    Collision::Manifold oldManifold = Manifold;

    // Re-enable: a begin handler may have disabled the contact last time.
    Flags |= ContactFlags::Enabled;

    bool touching;
    bool wasTouching = Has(Flags, ContactFlags::Touching);
    bool sensor = FixtureA->IsSensor() || FixtureB->IsSensor();

    Body* bodyA = _bodyA;
    Body* bodyB = _bodyB;

    if (sensor) {
        // A sensor needs just a yes or no, so the shapes are tested directly and the manifold
        // stays empty. Its touch changes don't wake the bodies either.
        touching = Collision::AABB::TestOverlap(*FixtureA->Shape(), ChildIndexA, *FixtureB->Shape(), ChildIndexB,
                                                bodyA->Xf, bodyB->Xf);
        Manifold.PointCount = 0;
    } else {
        Evaluate(Manifold, bodyA->Xf, bodyB->Xf);
        touching = Manifold.PointCount > 0;

        // Carry the impulses over by point id.
        for (int i = 0; i < Manifold.PointCount; ++i) {
            Collision::ManifoldPoint& mp2 = Manifold.Points[i];
            mp2.NormalImpulse = DFloat(0);
            mp2.TangentImpulse = DFloat(0);
            // Points may change places between steps, so they are matched by id and not by index.
            // If the old keys were 7 and 9 and the new ones are 9 and 11, the first new point
            // takes the second old point's impulses and the other starts at zero.
            std::uint32_t key = mp2.Id.Key();
            for (int j = 0; j < oldManifold.PointCount; ++j) {
                const Collision::ManifoldPoint& mp1 = oldManifold.Points[j];
                if (mp1.Id.Key() == key) {
                    mp2.NormalImpulse = mp1.NormalImpulse;
                    mp2.TangentImpulse = mp1.TangentImpulse;
                    break;
                }
            }
        }

        // Both a new touch and a lost one wake the two bodies.
        if (touching != wasTouching) {
            bodyA->SetAwake(true);
            bodyB->SetAwake(true);
        }
    }

    // The flag and the counts change before any handler runs, so handlers see the new state.
    SetTouching(touching);

    if (!wasTouching && touching) {
        // Both begin handlers always run; a missing handler counts as true.
        Fixture* fixtureA = FixtureA;
        Fixture* fixtureB = FixtureB;
        bool enabledA = true;
        bool enabledB = true;
        if (fixtureA->OnCollision)
            enabledA = fixtureA->OnCollision.Invoke(fixtureA, fixtureB, this);
        if (fixtureB->OnCollision)
            enabledB = fixtureB->OnCollision.Invoke(fixtureB, fixtureA, this);
        // This overwrites whatever the handlers set on the contact themselves; their return values
        // decide.
        SetEnabled(enabledA && enabledB);

        // The manager's handlers are asked only if both fixtures accepted, and their answer then
        // replaces the flag.
        if (Enabled() && contactManager.BeginContact)
            SetEnabled(contactManager.BeginContact.Invoke(this));

        // A disabled contact counts as new again in the next update.
        if (!Enabled())
            SetTouching(false);
    }

    // wasTouching dates from before this update, so the step that begins a touch raises no stay
    // handlers.
    if (wasTouching && touching) {
        Fixture* fixtureA = FixtureA;
        Fixture* fixtureB = FixtureB;
        if (fixtureA->OnStay)
            fixtureA->OnStay.Invoke(fixtureA, fixtureB, this);
        if (fixtureB->OnStay)
            fixtureB->OnStay.Invoke(fixtureB, fixtureA, this);
    }

    // A contact refused at its beginning had its Touching flag cleared, so it doesn't get here and
    // raises no separation.
    if (wasTouching && !touching) {
        RaiseSeparation();
        if (contactManager.EndContact)
            contactManager.EndContact.Invoke(this);
    }

    // This also runs when the shapes don't touch, so a handler may be given a manifold without
    // points.
    if (!sensor && contactManager.PreSolve)
        contactManager.PreSolve.Invoke(this, oldManifold);
}

void Contact::SetTouching(bool touching)
{
    // Leaving early when nothing changes keeps a repeated call from counting the same touch twice.
    if (Has(Flags, ContactFlags::Touching) == touching)
        return;
    if (touching)
        Flags |= ContactFlags::Touching;
    else
        Flags &= ~ContactFlags::Touching;
    // A destroyed contact has left its bodies' lists (and their counts).
    if (Has(Flags, ContactFlags::GC))
        return;
    const int change = touching ? 1 : -1;
    _bodyA->TouchingContactCount += change;
    _bodyB->TouchingContactCount += change;
}

void Contact::RaiseSeparation()
{
    // Both pointers are read before the first handler runs, so a change it makes to this contact's
    // fields doesn't alter who is told next.
    Fixture* fixtureA = FixtureA;
    Fixture* fixtureB = FixtureB;
    if (fixtureA->OnSeparation)
        fixtureA->OnSeparation.Invoke(fixtureA, fixtureB);
    if (fixtureB->OnSeparation)
        fixtureB->OnSeparation.Invoke(fixtureB, fixtureA);
}

bool Contact::FixturesAlive() const
{
    // The fixtures are asked for their bodies because the contact's cached body pointers wouldn't
    // show that a fixture was destroyed.
    return FixtureA != nullptr && FixtureB != nullptr && FixtureA->Body() != nullptr && FixtureB->Body() != nullptr &&
           FixtureA->Shape() != nullptr && FixtureB->Shape() != nullptr;
}

void Contact::GetWorldManifold(DVector2& normal, Common::FixedArray2<DVector2>& points) const
{
    // The outputs are cleared first, so an early return leaves zeros, and so does the second slot
    // when there is one point.
    normal = DVector2();
    points[0] = DVector2();
    points[1] = DVector2();
    if (Manifold.PointCount == 0 || !FixturesAlive())
        return;

    DFloat radiusA = FixtureA->Shape()->Radius();
    DFloat radiusB = FixtureB->Shape()->Radius();
    const Transform& xfA = _bodyA->Xf;
    const Transform& xfB = _bodyB->Xf;

    DFloat half(0.5f);
    switch (Manifold.Type) {
    case ManifoldType::Circles: {
        // This fallback direction stays when the centres coincide, where the difference has no
        // length to normalise.
        normal = DVector2(DFloat(1), DFloat(0));
        DVector2 pointA = MathUtils::Mul(xfA, Manifold.LocalPoint);
        DVector2 pointB = MathUtils::Mul(xfB, Manifold.Points[0].LocalPoint);
        if (DVector2::DistanceSquared(pointA, pointB) > DFloat(0)) {
            normal = pointB - pointA;
            normal.Normalize();
        }
        // Each centre is moved to its own surface. With centres at x = 0 and 3 and both radii 1,
        // the surfaces lie at 1 and 2 and the point at 1.5.
        DVector2 cA = pointA + normal * radiusA;
        DVector2 cB = pointB - normal * radiusB;
        points[0] = (cA + cB) * half;
        break;
    }
    case ManifoldType::FaceA: {
        normal = MathUtils::Mul(xfA.q, Manifold.LocalNormal);
        DVector2 planePoint = MathUtils::Mul(xfA, Manifold.LocalPoint);
        for (int i = 0; i < Manifold.PointCount; ++i) {
            DVector2 clipPoint = MathUtils::Mul(xfB, Manifold.Points[i].LocalPoint);
            // The clip point, which belongs to B, is shifted along the normal onto A's surface.
            // With both radii 0.1 and a point 0.15 above the plane, cA lies at 0.1, cB at 0.05 and
            // the result at 0.075.
            DVector2 cA = clipPoint + normal * (radiusA - DVector2::Dot(clipPoint - planePoint, normal));
            DVector2 cB = clipPoint - normal * radiusB;
            points[i] = (cA + cB) * half;
        }
        break;
    }
    case ManifoldType::FaceB: {
        // The normal points out of B while the points are computed, as both offsets depend on
        // that, so it may be reversed only after the loop.
        normal = MathUtils::Mul(xfB.q, Manifold.LocalNormal);
        DVector2 planePoint = MathUtils::Mul(xfB, Manifold.LocalPoint);
        for (int i = 0; i < Manifold.PointCount; ++i) {
            DVector2 clipPoint = MathUtils::Mul(xfA, Manifold.Points[i].LocalPoint);
            DVector2 cB = clipPoint + normal * (radiusB - DVector2::Dot(clipPoint - planePoint, normal));
            DVector2 cA = clipPoint - normal * radiusA;
            points[i] = (cA + cB) * half;
        }
        // The normal points from A to B.
        normal = -normal;
        break;
    }
    }
}

DFloat Contact::GetPenetration() const
{
    if (Manifold.PointCount == 0 || !FixturesAlive())
        return DFloat(0);
    const Transform& xfA = _bodyA->Xf;
    const Transform& xfB = _bodyB->Xf;

    // Measures how far the average of the incident body's points lies from the reference face.
    // Points 0.2 and 0.4 behind the face give 0.3, and the absolute value gives the same for
    // points in front of it.
    auto faceDepth = [this](const Transform& reference, const Transform& incident) {
        DVector2 normal = MathUtils::Mul(reference.q, Manifold.LocalNormal);
        DVector2 planePoint = MathUtils::Mul(reference, Manifold.LocalPoint);
        DVector2 sum;
        for (int i = 0; i < Manifold.PointCount; ++i)
            sum = sum + MathUtils::Mul(incident, Manifold.Points[i].LocalPoint);
        // The count can't be zero here, as empty manifolds returned above.
        DVector2 average = sum / DFloat(Manifold.PointCount);
        return DFloat::Abs(DVector2::Dot(average - planePoint, normal));
    };

    switch (Manifold.Type) {
    case ManifoldType::Circles:
        return DVector2::DistanceSquared(MathUtils::Mul(xfA, Manifold.LocalPoint),
                                         MathUtils::Mul(xfB, Manifold.Points[0].LocalPoint));
    case ManifoldType::FaceA: return faceDepth(xfA, xfB);
    // The face belongs to B here, so B's transform is the reference and A's places the points.
    case ManifoldType::FaceB: return faceDepth(xfB, xfA);
    }
    return DFloat(0);
}

} // namespace KestrowPhysics::Dynamics::Contacts
