#include "physics/Dynamics/World.h"

#include <algorithm>

#include "physics/Collision/DynamicTreeBroadPhase.h"
#include "physics/Collision/QuadTreeBroadPhase.h"
#include "physics/Dynamics/Body.h"
#include "physics/Dynamics/Contacts/Contact.h"
#include "physics/Dynamics/Fixture.h"

namespace KestrowPhysics::Dynamics {

using Contacts::Contact;
using Contacts::ContactEdge;
using Contacts::ContactFlags;

namespace {

// Fetches the cache lines of a body that a step reads (see Body).
void PrefetchStepLines(const Body* body)
{
    const char* lines = reinterpret_cast<const char*>(body);
    for (int line = 0; line < 5; ++line)
        __builtin_prefetch(lines + 64 * line);
}

} // namespace

World::World(const DVector2& gravity) : World(gravity, std::make_unique<Collision::DynamicTreeBroadPhase>()) {}

World::World(const DVector2& gravity, const Collision::AABB& span)
    : World(gravity, std::make_unique<Collision::QuadTreeBroadPhase>(span))
{
}

World::World(const DVector2& gravity, std::unique_ptr<Collision::IBroadPhase> broadPhase)
{
    _stack.reserve(64);
    _bodyList.reserve(32);
    _islandContacts.reserve(256);
    // Body numbers are a process-wide counter that every world restarts
    // (one world lives at a time): they break ties between equal pair keys,
    // so every client must number its bodies alike.
    Body::ResetBodyCounter();
    _contactManager = std::make_unique<Dynamics::ContactManager>(this, std::move(broadPhase));
    Gravity = gravity;
}

World::~World() = default;

Body* World::CreateBody(Common::UserObject userData)
{
    std::unique_ptr<Body> owned(new Body(this, userData));
    Body* body = owned.get();
    _bodies.push_back(std::move(owned));
    return body;
}

void World::AddBody(Body* body)
{
    if (std::find(_bodyAddList.begin(), _bodyAddList.end(), body) == _bodyAddList.end())
        _bodyAddList.push_back(body);
}

void World::RemoveBody(Body* body)
{
    if (body->_removed)
        return;
    if (std::find(_bodyRemoveList.begin(), _bodyRemoveList.end(), body) == _bodyRemoveList.end())
        _bodyRemoveList.push_back(body);
}

void World::ProcessChanges()
{
    ProcessAddedBodies();
    ProcessRemovedBodies();
}

void World::ProcessAddedBodies()
{
    if (_bodyAddList.empty())
        return;
    std::vector<Body*> queue;
    queue.swap(_bodyAddList);
    for (Body* body : queue) {
        _bodyList.push_back(body);
        body->InWorld = true;
        BodyAdded.Invoke(body);
    }
    if (_bodyAddList.empty()) {
        queue.clear();
        _bodyAddList.swap(queue);
    }
}

void World::ProcessRemovedBodies()
{
    if (_bodyRemoveList.empty())
        return;
    std::vector<Body*> queue;
    queue.swap(_bodyRemoveList);
    Collision::IBroadPhase& broadPhase = *_contactManager->BroadPhase;
    for (Body* body : queue) {
        if (body->_removed)
            continue;

        body->DestroyAllContacts();

        for (Fixture* fixture : body->FixtureList) {
            fixture->DestroyProxies(broadPhase);
            fixture->Destroy();
        }
        body->FixtureList.clear();

        auto inList = std::find(_bodyList.begin(), _bodyList.end(), body);
        if (inList != _bodyList.end())
            _bodyList.erase(inList);
        // A body still waiting for addition never enters the list.
        auto queued = std::find(_bodyAddList.begin(), _bodyAddList.end(), body);
        if (queued != _bodyAddList.end())
            _bodyAddList.erase(queued);
        body->InWorld = false;
        body->_removed = true;
        BodyRemoved.Invoke(body);

        // Freed once the contacts destroyed above have been released.
        auto owned = std::find_if(_bodies.begin(), _bodies.end(),
                                  [body](const std::unique_ptr<Body>& b) { return b.get() == body; });
        if (owned != _bodies.end()) {
            _freeBodies.push_back(std::move(*owned));
            _bodies.erase(owned);
        }
    }
    if (_bodyRemoveList.empty()) {
        queue.clear();
        _bodyRemoveList.swap(queue);
    }
}

void World::DeferFree(std::unique_ptr<Fixture> fixture) { _freeFixtures.push_back(std::move(fixture)); }

void World::FreeReleased()
{
    _freeFixtures.clear();
    _freeBodies.clear();
}

void World::Step(DFloat dt)
{
    ProcessChanges();

    if (dt == DFloat(0))
        return;
    if (!Enabled)
        return;

    // New fixtures: find their pairs before updating contacts.
    if (Has(Flags, WorldFlags::NewFixture)) {
        _contactManager->FindNewContacts();
        Flags &= ~WorldFlags::NewFixture;
    }

    TimeStep step;
    step.dt = dt;
    step.inv_dt = DFloat(1.0f) / dt;
    step.dtRatio = _invDt0 * dt;

    // Every contact handler of the game runs here.
    _contactManager->Collide();
    _contactManager->FlushGC();
    // No contact refers to a removed body or destroyed fixture any more.
    FreeReleased();

    if (!OnCollisionFinished.Empty())
        OnCollisionFinished.Invoke();

    Solve(step);

    _invDt0 = step.inv_dt;
}

void World::Solve(const TimeStep& step)
{
    int bodyCount = static_cast<int>(_bodyList.size());
    Island.Reset(bodyCount, _contactManager.get());

    for (Body* b : _bodyList)
        b->Flags &= ~BodyFlags::Island;
    // Only the island search sets a contact's Island flag (and a contact's
    // reset clears it), so clearing the contacts the last search marked
    // clears it on every contact of the table.
    for (Contact* c : _islandContacts)
        c->Flags &= ~ContactFlags::Island;
    _islandContacts.clear();

    if (static_cast<int>(_stack.capacity()) < bodyCount)
        _stack.reserve(std::max(static_cast<std::size_t>(bodyCount), _stack.capacity() * 2));

    // Islands are seeded from the last body backwards.
    for (int index = bodyCount - 1; index >= 0; --index) {
        // Most seeds make an island of their own, and most of those have no
        // touching contact to walk: fetch the bodies a few seeds ahead, and
        // the first edges (in contacts scattered over memory) of those that
        // have touching contacts.
        if (index >= 8)
            PrefetchStepLines(_bodyList[static_cast<std::size_t>(index - 8)]);
        if (index >= 4) {
            const Body* ahead = _bodyList[static_cast<std::size_t>(index - 4)];
            if (ahead->TouchingContactCount > 0)
                __builtin_prefetch(ahead->ContactList);
        }
        if (index >= 2) {
            const Body* ahead = _bodyList[static_cast<std::size_t>(index - 2)];
            const ContactEdge* edge = ahead->ContactList;
            if (ahead->TouchingContactCount > 0 && edge != nullptr) {
                __builtin_prefetch(edge->Contact);
                if (edge->Next != nullptr)
                    __builtin_prefetch(edge->Next);
            }
        }
        Body* seed = _bodyList[static_cast<std::size_t>(index)];
        if (Has(seed->Flags, BodyFlags::Island))
            continue;
        if (!seed->Awake() || !seed->Enabled())
            continue;
        if (seed->BodyType() == BodyType::Static)
            continue;

        Island.Clear();
        _stack.clear();
        _stack.push_back(seed);
        seed->Flags |= BodyFlags::Island;

        // Depth-first search through touching contacts.
        while (!_stack.empty()) {
            Body* b = _stack.back();
            _stack.pop_back();
            Island.Add(b);
            b->SetAwake(true);

            // Static bodies do not carry the island further, and only
            // touching contacts do.
            if (b->BodyType() == BodyType::Static || b->TouchingContactCount == 0)
                continue;

            // The walk ends at the last touching contact of the list: the
            // ones after it would all be passed over.
            int touchingLeft = b->TouchingContactCount;
            for (ContactEdge* ce = b->ContactList; ce != nullptr && touchingLeft > 0; ce = ce->Next) {
                Contact* contact = ce->Contact;
                if (!contact->IsTouching())
                    continue;
                --touchingLeft;
                if (Has(contact->Flags, ContactFlags::Island))
                    continue;
                if (!contact->Enabled())
                    continue;
                if (contact->FixtureA->IsSensor() || contact->FixtureB->IsSensor())
                    continue;

                contact->Flags |= ContactFlags::Island;
                _islandContacts.push_back(contact);
                Body* other = ce->Other;
                if (Has(other->Flags, BodyFlags::Island))
                    continue;
                _stack.push_back(other);
                other->Flags |= BodyFlags::Island;
            }
        }

        Island.Solve(step, Gravity);

        // A static body may take part in other islands.
        for (int i = 0; i < Island.BodyCount; ++i) {
            Body* b = Island.Bodies[static_cast<std::size_t>(i)];
            if (b->BodyType() == BodyType::Static)
                b->Flags &= ~BodyFlags::Island;
        }
    }

    // Cover each moved body's sweep in the broad phase. A body's fixtures
    // and their shapes live apart from it, behind its fixture list: fetch
    // the bodies well ahead, then, step by step, each list, its first
    // fixture and that fixture's shape and proxies.
    const std::size_t listSize = _bodyList.size();
    auto synchronized = [](const Body* body) {
        return Has(body->Flags, BodyFlags::Island) && body->BodyType() != BodyType::Static &&
               !body->FixtureList.empty();
    };
    for (std::size_t i = 0; i < listSize; ++i) {
        Body* b = _bodyList[i];
        if (i + 16 < listSize)
            PrefetchStepLines(_bodyList[i + 16]);
        if (i + 8 < listSize && synchronized(_bodyList[i + 8]))
            __builtin_prefetch(_bodyList[i + 8]->FixtureList.data());
        if (i + 4 < listSize && synchronized(_bodyList[i + 4]))
            __builtin_prefetch(_bodyList[i + 4]->FixtureList.front());
        if (i + 2 < listSize && synchronized(_bodyList[i + 2])) {
            const Fixture* fixture = _bodyList[i + 2]->FixtureList.front();
            __builtin_prefetch(fixture->Shape());
            __builtin_prefetch(fixture->Proxies.data());
        }
        if (!Has(b->Flags, BodyFlags::Island))
            continue;
        if (b->BodyType() == BodyType::Static)
            continue;
        b->SynchronizeFixtures();
    }

    _contactManager->FindNewContacts();
}

void World::Clear()
{
    ProcessChanges();
    for (auto it = _bodyList.rbegin(); it != _bodyList.rend(); ++it)
        RemoveBody(*it);
    ProcessChanges();
}

void World::SetAutoClearForces(bool value)
{
    if (value)
        Flags |= WorldFlags::ClearForces;
    else
        Flags &= ~WorldFlags::ClearForces;
}

void World::SetEnableSubStepping(bool value)
{
    if (value)
        Flags |= WorldFlags::SubStepping;
    else
        Flags &= ~WorldFlags::SubStepping;
}

void World::QueryAABB(const std::function<bool(Fixture*)>& callback, const Collision::AABB& aabb)
{
    Collision::IBroadPhase& broadPhase = *_contactManager->BroadPhase;
    broadPhase.Query(
        [&](int proxyId) {
            FixtureProxy proxy = broadPhase.GetProxy(proxyId);
            return callback(proxy.Fixture);
        },
        aabb);
}

Fixture* World::TestPoint(const DVector2& point)
{
    DVector2 d(RawDFloat(1), RawDFloat(1));
    Collision::AABB aabb(point - d, point + d);
    Fixture* found = nullptr;
    QueryAABB(
        [&](Fixture* fixture) {
            if (fixture->TestPoint(point)) {
                found = fixture;
                return false;
            }
            return true;
        },
        aabb);
    return found;
}

std::vector<Fixture*> World::TestPointAll(const DVector2& point)
{
    DVector2 d(RawDFloat(1), RawDFloat(1));
    Collision::AABB aabb(point - d, point + d);
    std::vector<Fixture*> fixtures;
    QueryAABB(
        [&](Fixture* fixture) {
            if (fixture->TestPoint(point))
                fixtures.push_back(fixture);
            return true;
        },
        aabb);
    return fixtures;
}

void World::RayCast(const RayCastCallback& callback, const DVector2& point1, const DVector2& point2)
{
    Collision::RayCastInput input;
    input.MaxFraction = DFloat(1);
    input.Point1 = point1;
    input.Point2 = point2;
    Collision::IBroadPhase& broadPhase = *_contactManager->BroadPhase;
    broadPhase.RayCast(
        [&](const Collision::RayCastInput& rayCastInput, int proxyId) {
            FixtureProxy proxy = broadPhase.GetProxy(proxyId);
            Fixture* fixture = proxy.Fixture;
            Collision::RayCastOutput output;
            if (fixture->RayCast(output, rayCastInput, proxy.ChildIndex)) {
                DFloat fraction = output.Fraction;
                DVector2 point = point1 * (DFloat(1) - fraction) + point2 * fraction;
                return callback(fixture, point, output.Normal, fraction);
            }
            return rayCastInput.MaxFraction;
        },
        input);
}

} // namespace KestrowPhysics::Dynamics
