/*
 * Ties a cloned shape to a body and mirrors it in the broad phase as one boxed proxy per child.
 * The constructor sizes the proxy slots; CreateProxies, Synchronize and DestroyProxies then
 * register, move and withdraw them, with ProxyCount telling how many are registered. Point and ray
 * tests use the body's current transform, while GetAABB returns the box stored last. On removal,
 * DestroyProxies has to run before Destroy, because Destroy drops the proxy ids.
 */
#include "physics/Dynamics/Fixture.h"

#include "physics/Dynamics/Body.h"
#include "physics/Dynamics/Contacts/Contact.h"
#include "physics/Dynamics/World.h"
#include "physics/Settings.h"

namespace KestrowPhysics::Dynamics {

using Collision::AABB;
using Common::Transform;

Fixture::Fixture(Dynamics::Body* body, const Collision::Shapes::Shape& shape, Common::UserObject userData, int id,
                 int layer)
{
    _body = body;
    Layer = layer;
    ID = id;
    // Runs after _body is set, so it also wakes the body; with a null _body it would only store
    // the flag.
    SetIsSensor(false);
    UserData = userData;

    // The fixture keeps its own copy of the shape.
    _shape = shape.Clone();

    int childCount = _shape->ChildCount();
    Proxies.assign(static_cast<std::size_t>(childCount > 0 ? childCount : 0), FixtureProxy{});
    for (FixtureProxy& proxy : Proxies) {
        proxy.Fixture = nullptr;
        proxy.ProxyId = -1;
    }
    ProxyCount = 0;

    // For a disabled body the slots stay allocated with id -1 and ProxyCount 0, so CreateProxies
    // can fill them later without resizing. A three-child shape then has three slots and no
    // registered proxy.
    if (body->Enabled())
        CreateProxies(*body->World->ContactManager().BroadPhase, body->Xf);
}

Fixture::~Fixture() = default;

void Fixture::SetIsSensor(bool value)
{
    if (_body != nullptr)
        _body->SetAwake(true);
    _isSensor = value;
}

void Fixture::GetAABB(AABB& aabb, int childIndex) const { aabb = Proxies[static_cast<std::size_t>(childIndex)].AABB; }

bool Fixture::TestPoint(const DVector2& point) const { return _shape->TestPoint(_body->Xf, point); }

bool Fixture::RayCast(Collision::RayCastOutput& output, const Collision::RayCastInput& input, int childIndex) const
{
    return _shape->RayCast(output, input, _body->Xf, childIndex);
}

void Fixture::Dispose()
{
    if (IsDisposed)
        return;
    _body->DestroyFixture(this);
    // Written after the body has destroyed the fixture, so this memory must outlive that call.
    IsDisposed = true;
}

bool Fixture::CompareTo(const Fixture& fixture) const
{
    return Layer == fixture.Layer && _isSensor == fixture._isSensor && _shape->CompareTo(*fixture._shape) &&
           UserData == fixture.UserData && UserBits == fixture.UserBits;
}

Fixture* Fixture::Clone(Dynamics::Body* body) const
{
    Fixture* fixture = body->CreateFixture(*_shape, UserData, 0, 0);
    fixture->UserBits = UserBits;
    fixture->SetIsSensor(_isSensor);
    return fixture;
}

Fixture* Fixture::DeepClone() const { return Clone(_body); }

void Fixture::CreateProxies(Collision::IBroadPhase& broadPhase, const Transform& xf)
{
    // Ids already in the slots are overwritten without being removed, so call this only while
    // ProxyCount is 0.
    ProxyCount = _shape->ChildCount();
    for (int i = 0; i < ProxyCount; ++i) {
        FixtureProxy proxy;
        _shape->ComputeAABB(proxy.AABB, xf, i);
        // World::RayCast reads the fixture and child index back from the broad phase's record, so
        // both are set before AddProxy.
        proxy.Fixture = this;
        proxy.ChildIndex = i;
        // The broad phase keeps its own copy of the record.
        proxy.ProxyId = broadPhase.AddProxy(proxy);
        Proxies[static_cast<std::size_t>(i)] = proxy;
    }
}

void Fixture::DestroyProxies(Collision::IBroadPhase& broadPhase)
{
    for (int i = 0; i < ProxyCount; ++i) {
        broadPhase.RemoveProxy(Proxies[static_cast<std::size_t>(i)].ProxyId);
        Proxies[static_cast<std::size_t>(i)].ProxyId = -1;
    }
    ProxyCount = 0;
}

void Fixture::Synchronize(Collision::IBroadPhase& broadPhase, const Transform& transform1, const Transform& transform2)
{
    if (ProxyCount == 0)
        return;
    DVector2 displacement = transform2.p - transform1.p;
    for (int i = 0; i < ProxyCount; ++i) {
        FixtureProxy& proxy = Proxies[static_cast<std::size_t>(i)];
        // A box that covers the swept shape.
        AABB aabb1, aabb2;
        _shape->ComputeAABB(aabb1, transform1, proxy.ChildIndex);
        _shape->ComputeAABB(aabb2, transform2, proxy.ChildIndex);
        // A child spanning x 0 to 1 at the start and 3 to 4 at the end gets a box from 0 to 4.
        proxy.AABB.Combine(aabb1, aabb2);
        broadPhase.MoveProxy(proxy.ProxyId, proxy.AABB, displacement);
    }
}

void Fixture::Refilter()
{
    for (Contacts::ContactEdge* edge = _body->ContactList; edge != nullptr; edge = edge->Next) {
        Contacts::Contact* contact = edge->Contact;
        if (contact->FixtureA == this || contact->FixtureB == this)
            contact->FlagForFiltering();
    }
    Collision::IBroadPhase& broadPhase = *_body->World->ContactManager().BroadPhase;
    for (int i = 0; i < ProxyCount; ++i)
        broadPhase.TouchProxy(Proxies[static_cast<std::size_t>(i)].ProxyId);
}

void Fixture::Destroy()
{
    // The proxies are already out of the broad phase.
    Proxies.clear();
    AfterCollision.Clear();
    BeforeCollision.Clear();
    World* world = _body->World;
    // Handlers can still reach the body and shape here, but Proxies is already empty.
    world->FixtureRemoved.Invoke(this);
    world->FixtureAdded.Clear();
    world->FixtureRemoved.Clear();
    OnSeparation.Clear();
    OnCollision.Clear();
    OnStay.Clear();
}

} // namespace KestrowPhysics::Dynamics
