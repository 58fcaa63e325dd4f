/*
 * Implements a body's state changes and keeps its world's broad phase and contacts in step with
 * them. The pose is held twice: Sweep stores the centre and angle at both ends of a step, while Xf
 * stores the origin and rotation used by point conversions and fixture proxies. Placing a body
 * writes both, refits the proxies and then searches for pairs; after a change to Sweep alone,
 * SynchronizeTransform must run before SynchronizeFixtures, which reads Xf as it stands. Changes
 * of type, enabling and fixtures go through the contact manager, which unlinks contacts at once
 * but keeps them queued until its flush.
 */
#include "physics/Dynamics/Body.h"

#include <algorithm>
#include <stdexcept>

#include "physics/Common/MathUtils.h"
#include "physics/Dynamics/Contacts/Contact.h"
#include "physics/Dynamics/World.h"

namespace KestrowPhysics::Dynamics {

using Common::MathUtils;
using Common::Transform;
using Contacts::ContactEdge;

Body::Body(Dynamics::World* world, Common::UserObject userData)
{
    FixtureList.reserve(32);
    BodyId = _bodyIdCounter++;
    World = world;
    UserData = userData;

    Flags |= BodyFlags::AutoSleep;
    Flags &= ~BodyFlags::Bullet;
    Flags &= ~BodyFlags::FixedRotation;
    SetAwake(true);
    _bodyType = Dynamics::BodyType::Static;
    Flags |= BodyFlags::Enabled;

    Xf.q.Set(DFloat(0));
    Xf0.q.Set(DFloat(0));

    // Registration comes last, so the world receives a body whose flags, type and rotations are
    // already set.
    World->AddBody(this);
}

Body::~Body() = default;

// A static body reports false even when its Awake bit is set, as it is right after construction.
bool Body::Awake() const
{
    if (_bodyType == Dynamics::BodyType::Static)
        return false;
    return Has(Flags, BodyFlags::Awake);
}

void Body::SetAwake(bool value)
{
    if (value) {
        // Waking an already awake body leaves SleepTime alone, so repeated calls do not restart
        // the sleep clock.
        if (!Has(Flags, BodyFlags::Awake)) {
            Flags |= BodyFlags::Awake;
            SleepTime = DFloat(0);
        }
    } else {
        // Falling asleep also discards both velocities; a later wake starts from rest.
        Flags &= ~BodyFlags::Awake;
        SleepTime = DFloat(0);
        LinearVelocityInternal = DVector2();
        AngularVelocityInternal = DFloat(0);
    }
}

void Body::SetSleepingAllowed(bool value)
{
    if (value) {
        Flags |= BodyFlags::AutoSleep;
    } else {
        Flags &= ~BodyFlags::AutoSleep;
        SetAwake(true);
    }
}

void Body::SetLinearVelocity(const DVector2& v)
{
    if (_bodyType == Dynamics::BodyType::Static)
        return;
    // A zero velocity is stored without waking the body, so stopping a sleeping body does not
    // disturb it.
    if (DVector2::Dot(v, v) > DFloat(0))
        SetAwake(true);
    LinearVelocityInternal = v;
}

void Body::SetAngularVelocity(DFloat w)
{
    if (_bodyType == Dynamics::BodyType::Static)
        return;
    if (w * w > DFloat(0))
        SetAwake(true);
    AngularVelocityInternal = w;
}

// Setting the current position again does nothing, not even wake the body. Otherwise handlers run
// twice: first with kind 3 from SetTransform, then with kind 1 from here.
void Body::SetPosition(const DVector2& position)
{
    if (position == Xf.p)
        return;
    SetAwake(true);
    SetTransform(position, Sweep.A);
    OnChangePosAndRot.Invoke(Xf.p, Sweep.A, 1);
}

void Body::SetRotation(DFloat rotation)
{
    if (rotation == Sweep.A)
        return;
    SetAwake(true);
    SetTransform(Xf.p, rotation);
    OnChangePosAndRot.Invoke(Xf.p, Sweep.A, 2);
}

void Body::DestroyAllContacts()
{
    ContactEdge* edge = ContactList;
    while (edge != nullptr) {
        ContactEdge* current = edge;
        // The next edge is read before Destroy, which unlinks the current one from this list.
        edge = edge->Next;
        World->ContactManager().Destroy(current->Contact);
    }
    ContactList = nullptr;
}

void Body::SetBodyType(Dynamics::BodyType type)
{
    if (_bodyType == type)
        return;
    _bodyType = type;

    // A body turned static loses its motion, and the start of its sweep is moved onto the end, so
    // the refitted proxies no longer span the path of the last step.
    if (_bodyType == Dynamics::BodyType::Static) {
        LinearVelocityInternal = DVector2();
        AngularVelocityInternal = DFloat(0);
        Sweep.A0 = Sweep.A;
        Sweep.C0 = Sweep.C;
        SynchronizeFixtures();
    }

    SetAwake(true);
    // Whether a pair may collide depends on both body types, so contacts made under the old type
    // are dropped and left for the next pair search to rebuild.
    DestroyAllContacts();

    // Touch the proxies so that the next pair search reconsiders them.
    Collision::IBroadPhase& broadPhase = *World->ContactManager().BroadPhase;
    for (Fixture* fixture : FixtureList) {
        for (int j = 0; j < fixture->ProxyCount; ++j)
            broadPhase.TouchProxy(fixture->Proxies[static_cast<std::size_t>(j)].ProxyId);
    }
    for (Fixture* fixture : FixtureList)
        fixture->Refilter();
}

void Body::SetEnabled(bool value)
{
    if (value == Enabled())
        return;
    Collision::IBroadPhase& broadPhase = *World->ContactManager().BroadPhase;
    if (value) {
        Flags |= BodyFlags::Enabled;
        // New contacts appear at the next pair search.
        for (Fixture* fixture : FixtureList)
            fixture->CreateProxies(broadPhase, Xf);
    } else {
        Flags &= ~BodyFlags::Enabled;
        // The contacts outlive the proxies for a moment (their end handlers
        // run below): the pair search must not take them for the pairs of
        // new proxies that reuse the ids.
        World->ContactManager().UnlistPairs(this);
        for (Fixture* fixture : FixtureList)
            fixture->DestroyProxies(broadPhase);
        // The contacts end without any separation handler.
        DestroyAllContacts();
    }
}

void Body::SetIsStatic(bool value) { SetBodyType(value ? Dynamics::BodyType::Static : Dynamics::BodyType::Dynamic); }

void Body::SetIsSensor(bool value)
{
    for (Fixture* fixture : FixtureList)
        fixture->SetIsSensor(value);
}

void Body::SetFixedRotation(bool value)
{
    if (value)
        Flags |= BodyFlags::FixedRotation;
    else
        Flags &= ~BodyFlags::FixedRotation;
}

void Body::SetIsBullet(bool value)
{
    if (value)
        Flags |= BodyFlags::Bullet;
    else
        Flags &= ~BodyFlags::Bullet;
}

namespace {

// Subscribes one handler under one token to the given list of every fixture.
template <typename List, typename Handler>
Common::HandlerToken SubscribeAll(const std::vector<Fixture*>& fixtures, List Fixture::*list, const Handler& handler)
{
    // One token is drawn before the loop and shared by all the lists, which lets a single Remove
    // call undo the whole subscription. With no fixtures a token is still returned, but the
    // handler is stored nowhere.
    Common::HandlerToken token = Common::NextHandlerToken();
    for (Fixture* fixture : fixtures)
        (fixture->*list).Add(token, handler);
    return token;
}

template <typename List>
void UnsubscribeAll(const std::vector<Fixture*>& fixtures, List Fixture::*list, Common::HandlerToken token)
{
    for (Fixture* fixture : fixtures)
        (fixture->*list).Remove(token);
}

} // namespace

Common::HandlerToken Body::AddOnCollision(OnCollisionEventHandler handler)
{
    return SubscribeAll(FixtureList, &Fixture::OnCollision, handler);
}

void Body::RemoveOnCollision(Common::HandlerToken token) { UnsubscribeAll(FixtureList, &Fixture::OnCollision, token); }

Common::HandlerToken Body::AddOnStay(OnStayEventHandler handler)
{
    return SubscribeAll(FixtureList, &Fixture::OnStay, handler);
}

void Body::RemoveOnStay(Common::HandlerToken token) { UnsubscribeAll(FixtureList, &Fixture::OnStay, token); }

Common::HandlerToken Body::AddOnSeparation(OnSeparationEventHandler handler)
{
    return SubscribeAll(FixtureList, &Fixture::OnSeparation, handler);
}

void Body::RemoveOnSeparation(Common::HandlerToken token)
{
    UnsubscribeAll(FixtureList, &Fixture::OnSeparation, token);
}

Fixture* Body::CreateFixture(const Collision::Shapes::Shape& shape, Common::UserObject userData, int id, int layer)
{
    // The flag is checked before anything is allocated, so a refused call changes neither the body
    // nor the world.
    if (_removed)
        throw std::logic_error("CreateFixture on a body that has left its world");
    std::unique_ptr<Fixture> owned(new Fixture(this, shape, userData, id, layer));
    Fixture* fixture = owned.get();
    _ownedFixtures.push_back(std::move(owned));
    FixtureList.push_back(fixture);
    World->Flags |= WorldFlags::NewFixture;
    // Raised once the fixture is in both lists, so handlers can already find it through the body.
    World->FixtureAdded.Invoke(fixture);
    return fixture;
}

Fixture* Body::CreateFixture(const Collision::Shapes::Shape& shape, int id, int layer)
{
    return CreateFixture(shape, Common::UserObject{}, id, layer);
}

void Body::DestroyFixture(Fixture* fixture)
{
    // A fixture of another body, or of a body that has left its world
    // (whose fixtures were destroyed with it), is not destroyed again.
    if (fixture == nullptr || fixture->_body != this || _removed)
        return;
    auto owned = std::find_if(_ownedFixtures.begin(), _ownedFixtures.end(),
                              [fixture](const std::unique_ptr<Fixture>& f) { return f.get() == fixture; });
    if (owned == _ownedFixtures.end())
        return;

    // Destroy every contact of this body that involves the fixture.
    ContactEdge* edge = ContactList;
    while (edge != nullptr) {
        Contacts::Contact* contact = edge->Contact;
        edge = edge->Next;
        // Both sides are checked because fixture IDs and shape types, not the body being edited,
        // decide which fixture becomes A.
        if (contact->FixtureA == fixture || contact->FixtureB == fixture)
            World->ContactManager().Destroy(contact);
    }

    // The contacts went first because their entries in the pair set are keyed by proxy ids, which
    // may be reused after this. A disabled body has already given up its proxies.
    if (Enabled())
        fixture->DestroyProxies(*World->ContactManager().BroadPhase);

    FixtureList.erase(std::find(FixtureList.begin(), FixtureList.end(), fixture));
    fixture->Destroy();
    fixture->_body = nullptr;
    // Handlers and contacts of this step may still refer to the fixture: it
    // is freed once the destroyed contacts have been released.
    std::unique_ptr<Fixture> released = std::move(*owned);
    _ownedFixtures.erase(owned);
    World->DeferFree(std::move(released));
}

void Body::SetTransform(const DVector2& position, DFloat angle)
{
    SetTransformIgnoreContacts(position, angle);
    // The search returns at once while contacts are being updated, so a move made from a contact
    // handler finds its new pairs only in a later search.
    World->ContactManager().FindNewContacts();
}

void Body::SetTransformIgnoreContacts(const DVector2& position, DFloat angle)
{
    Xf.q = RotationOf(angle);
    Xf.p = position;

    // The centre follows from the new pose, and both ends of the sweep are set to it, making this
    // a jump rather than a motion. Passing Xf twice below likewise fits the proxies to the
    // destination alone.
    Sweep.C = MathUtils::Mul(Xf, Sweep.LocalCenter);
    Sweep.A = angle;
    Sweep.C0 = Sweep.C;
    Sweep.A0 = angle;

    Collision::IBroadPhase& broadPhase = *World->ContactManager().BroadPhase;
    for (Fixture* fixture : FixtureList)
        fixture->Synchronize(broadPhase, Xf, Xf);

    OnChangePosAndRot.Invoke(Xf.p, Sweep.A, 3);
}

// The slots are replaced in turn, not by last use. Starting empty, angles 0.1 and 0.2 fill slots 0
// and 1, a second 0.1 is a hit, and 0.3 then overwrites slot 0 although 0.1 was used last. The
// valid flag keeps an unfilled slot from matching.
Common::Rot Body::RotationOf(DFloat angle)
{
    for (const RotationMemo& memo : _rotationMemo) {
        if (memo.valid && memo.angle == angle)
            return memo.rotation;
    }
    RotationMemo& memo = _rotationMemo[_rotationMemoNext];
    _rotationMemoNext = 1 - _rotationMemoNext;
    memo.angle = angle;
    memo.rotation.Set(angle);
    memo.valid = true;
    return memo.rotation;
}

void Body::SynchronizeTransform()
{
    Xf.q = RotationOf(Sweep.A);
    // Inverts the centre computation of SetTransformIgnoreContacts: with angle 0, centre (5, 2)
    // and local centre (1, 0), the origin is (4, 2). Proxies are not touched here.
    Xf.p = Sweep.C - MathUtils::Mul(Xf.q, Sweep.LocalCenter);
    OnChangePosAndRot.Invoke(Xf.p, Sweep.A, 3);
}

void Body::SynchronizeFixtures()
{
    // Xf0 is rebuilt from the start of the sweep, so each fixture is given the poses at both ends
    // of the step.
    Xf0.q = RotationOf(Sweep.A0);
    Xf0.p = Sweep.C0 - MathUtils::Mul(Xf0.q, Sweep.LocalCenter);
    Collision::IBroadPhase& broadPhase = *World->ContactManager().BroadPhase;
    for (Fixture* fixture : FixtureList)
        fixture->Synchronize(broadPhase, Xf0, Xf);
}

bool Body::ShouldCollide(const Body* other) const
{
    return _bodyType == Dynamics::BodyType::Dynamic || other->_bodyType == Dynamics::BodyType::Dynamic;
}

void Body::ResetDynamics()
{
    AngularVelocityInternal = DFloat(0);
    LinearVelocityInternal = DVector2();
}

void Body::Dispose()
{
    if (IsDisposed)
        return;
    World->RemoveBody(this);
    IsDisposed = true;
}

// The angle is not wrapped, so two full turns give about 2 rather than 0.
DFloat Body::Revolutions() const { return Sweep.A / DFloat::TwoPi; }

DVector2 Body::GetWorldPoint(const DVector2& localPoint) const { return MathUtils::Mul(Xf, localPoint); }

// Applies the rotation only, since a direction must not be shifted by the body's position.
DVector2 Body::GetWorldVector(const DVector2& localVector) const { return MathUtils::Mul(Xf.q, localVector); }

DVector2 Body::GetLocalPoint(const DVector2& worldPoint) const { return MathUtils::MulT(Xf, worldPoint); }

DVector2 Body::GetLocalVector(const DVector2& worldVector) const { return MathUtils::MulT(Xf.q, worldVector); }

DVector2 Body::GetLinearVelocityFromWorldPoint(const DVector2& worldPoint) const
{
    DVector2 r = worldPoint - Sweep.C;
    // Adds the spin's share, perpendicular to the arm from the centre. With velocity (1, 0),
    // angular velocity 2 and arm (0, 1), the spin adds (-2, 0) and the result is (-1, 0).
    return LinearVelocityInternal + DVector2((-AngularVelocityInternal) * r.y, AngularVelocityInternal * r.x);
}

DVector2 Body::GetLinearVelocityFromLocalPoint(const DVector2& localPoint) const
{
    return GetLinearVelocityFromWorldPoint(GetWorldPoint(localPoint));
}

Body* Body::Clone() const
{
    Body* body = World->CreateBody(UserData);
    body->SetPosition(Position());
    body->SetRotation(Rotation());
    body->SetBodyType(_bodyType);
    // Copied last because the setters above wake the clone, and this restores the source's own
    // Awake bit. Island is left out, as it describes the source's place in a running search.
    // Velocities and fixtures are not copied.
    body->Flags = Flags & ~BodyFlags::Island;
    return body;
}

Body* Body::DeepClone() const
{
    Body* body = Clone();
    for (const Fixture* fixture : FixtureList)
        fixture->Clone(body);
    return body;
}

void Body::Advance(DFloat alpha)
{
    Sweep.Advance(alpha);
    // The end of the sweep is pulled back to the advanced start, dropping the rest of the step's
    // motion. The rotation is set directly, leaving the two remembered angles in place, and
    // neither handlers nor proxies are updated.
    Sweep.C = Sweep.C0;
    Sweep.A = Sweep.A0;
    Xf.q.Set(Sweep.A);
    Xf.p = Sweep.C - MathUtils::Mul(Xf.q, Sweep.LocalCenter);
}

} // namespace KestrowPhysics::Dynamics
