#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "physics/Collision/IBroadPhase.h"
#include "physics/Collision/Shapes/Shape.h"
#include "physics/Common/HandlerList.h"
#include "physics/Common/UserObject.h"
#include "physics/Dynamics/FixtureProxy.h"

namespace KestrowPhysics::Dynamics {

class Body;

namespace Contacts {
class Contact;
}

// Handlers of a fixture's contact events: the fixture that carries the
// handler, the other fixture, and the contact.
using OnCollisionEventHandler = std::function<bool(Fixture*, Fixture*, Contacts::Contact*)>;
using OnStayEventHandler = std::function<void(Fixture*, Fixture*, Contacts::Contact*)>;
using OnSeparationEventHandler = std::function<void(Fixture*, Fixture*)>;
using BeforeCollisionEventHandler = std::function<bool(Fixture*, Fixture*)>;
using AfterCollisionEventHandler = std::function<void(Fixture*, Fixture*, Contacts::Contact*)>;

// Collision categories (declared; the world filters by layer instead).
enum class Category : int {
    None = 0,
    Cat1 = 1,
    Cat2 = 2,
    Cat3 = 4,
    Cat4 = 8,
    Cat5 = 16,
    Cat6 = 32,
    Cat7 = 64,
    Cat8 = 128,
    Cat9 = 256,
    Cat10 = 512,
    Cat11 = 1024,
    Cat12 = 2048,
    Cat13 = 4096,
    Cat14 = 8192,
    Cat15 = 16384,
    Cat16 = 32768,
    Cat17 = 65536,
    Cat18 = 131072,
    Cat19 = 262144,
    Cat20 = 524288,
    Cat21 = 1048576,
    Cat22 = 2097152,
    Cat23 = 4194304,
    Cat24 = 8388608,
    Cat25 = 16777216,
    Cat26 = 33554432,
    Cat27 = 67108864,
    Cat28 = 134217728,
    Cat29 = 268435456,
    Cat30 = 536870912,
    Cat31 = 1073741824,
    All = 2147483647,
};

// A shape attached to a body, with one broad-phase proxy per child of the
// shape. Fixtures are made by Body::CreateFixture and owned by their body.
class alignas(64) Fixture {
public:
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;
    ~Fixture();

    Dynamics::Body* Body() const { return _body; }
    Collision::Shapes::Shape* Shape() const { return _shape.get(); }
    Collision::Shapes::ShapeType ShapeType() const { return _shape->ShapeType; }

    bool IsSensor() const { return _isSensor; }
    // Wakes the body, then stores the flag.
    void SetIsSensor(bool value);

    void GetAABB(Collision::AABB& aabb, int childIndex) const;
    bool TestPoint(const DVector2& point) const;
    bool RayCast(Collision::RayCastOutput& output, const Collision::RayCastInput& input, int childIndex) const;

    // Once: destroys the fixture through its body.
    void Dispose();

    // Layer, sensor flag, shape, user object and user bits all equal.
    bool CompareTo(const Fixture& fixture) const;

    // A copy on another body (shape, user object, user bits, sensor flag;
    // not the ID or the layer).
    Fixture* Clone(Dynamics::Body* body) const;
    Fixture* DeepClone() const;

    // Proxy management (used by the body and the world).
    void CreateProxies(Collision::IBroadPhase& broadPhase, const Common::Transform& xf);
    void DestroyProxies(Collision::IBroadPhase& broadPhase);
    void Synchronize(Collision::IBroadPhase& broadPhase, const Common::Transform& transform1,
                     const Common::Transform& transform2);
    // Marks the body's contacts with this fixture for filtering and touches
    // the proxies.
    void Refilter();
    // Releases the fixture's handlers and proxy storage.
    void Destroy();

    // Data. What a step reads for every fixture (ID and layer, shape, sensor
    // flag, body, proxies) shares the first cache line; the handler lists
    // and the game's fields follow.
    int Layer = 0;
    int ID = 0;

private:
    friend class Dynamics::Body;
    Fixture(Dynamics::Body* body, const Collision::Shapes::Shape& shape, Common::UserObject userData, int id,
            int layer);

    std::unique_ptr<Collision::Shapes::Shape> _shape;
    bool _isSensor = false;
    Dynamics::Body* _body = nullptr;

public:
    // Internal: one proxy per child of the shape, and how many are in the
    // broad phase now (0 while the body is disabled); kept by the body and
    // the world.
    std::vector<FixtureProxy> Proxies;
    int ProxyCount = 0;

    // The handlers a contact update asks for fill the second line (the
    // update asks every step whether a touching contact's fixtures have
    // still-touching handlers).
    // Begin touch; for several handlers the last one's result counts.
    Common::HandlerList<bool(Fixture*, Fixture*, Contacts::Contact*)> OnCollision;
    Common::HandlerList<void(Fixture*, Fixture*, Contacts::Contact*)> OnStay;
    Common::HandlerList<void(Fixture*, Fixture*)> OnSeparation;
    Common::HandlerList<void(Fixture*, Fixture*, Contacts::Contact*)> AfterCollision;
    Common::HandlerList<bool(Fixture*, Fixture*)> BeforeCollision;

    Common::UserObject UserData;
    std::string UserTag;
    std::int64_t UserBits = 0;
    bool IsDisposed = false;
};

} // namespace KestrowPhysics::Dynamics
