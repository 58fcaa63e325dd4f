#pragma once

#include <cstdint>
#include <memory>

#include "physics/Collision/Shapes/CircleShape.h"
#include "physics/Collision/Shapes/PolygonShape.h"
#include "physics/Dynamics/Body.h"
#include "physics/Dynamics/World.h"

namespace PhysicsTest {

using namespace KestrowPhysics;
using namespace KestrowPhysics::Dynamics;
using KestrowPhysics::Collision::Shapes::CircleShape;
using KestrowPhysics::Collision::Shapes::PolygonShape;

// The game's physics step, raw 2184 (1/30 s).
inline constexpr DFloat kStep = DFloat::FromRaw(2184);

inline DFloat Raw(std::int64_t raw) { return DFloat::FromRaw(raw); }

inline DVector2 V(double x, double y) { return DVector2(DFloat(x), DFloat(y)); }

// An axis-aligned box outline, counter-clockwise from the lower left.
inline PolygonShape Box(DFloat halfWidth, DFloat halfHeight, DVector2 center = DVector2())
{
    Common::Vertices v(4);
    v.push_back(center + DVector2(-halfWidth, -halfHeight));
    v.push_back(center + DVector2(halfWidth, -halfHeight));
    v.push_back(center + DVector2(halfWidth, halfHeight));
    v.push_back(center + DVector2(-halfWidth, halfHeight));
    return PolygonShape(v, DFloat(0));
}

inline CircleShape Circle(DFloat radius, DVector2 center = DVector2())
{
    return CircleShape(center, radius, DFloat(0));
}

// A body with one fixture at a position.
inline Body* MakeBody(World& world, const Collision::Shapes::Shape& shape, int fixtureId, DVector2 position,
                      BodyType type = BodyType::Dynamic)
{
    Body* body = world.CreateBody();
    body->CreateFixture(shape, fixtureId, 0);
    body->SetBodyType(type);
    body->SetPosition(position);
    return body;
}

// A static box wall (fixture ID 1) at the origin and a dynamic box (ID 2)
// overlapping its right side; returns the dynamic one.
inline Body* WallAndMover(World& world)
{
    MakeBody(world, Box(DFloat(1), DFloat(1)), 1, DVector2(), BodyType::Static);
    return MakeBody(world, Box(DFloat(1), DFloat(1)), 2, V(1.5, 0));
}

// FNV-1a over 64-bit words.
class StateHash {
public:
    void Add(std::uint64_t value)
    {
        for (int i = 0; i < 8; ++i) {
            hash_ = (hash_ ^ (value & 0xFF)) * 1099511628211ULL;
            value >>= 8;
        }
    }
    void Add(DFloat v) { Add(static_cast<std::uint64_t>(v.GetRaw())); }
    void Add(DVector2 v)
    {
        Add(v.x);
        Add(v.y);
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ULL;
};

} // namespace PhysicsTest
