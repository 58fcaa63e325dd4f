/*
 * Builds a repeatable random scene and steps it in the Quorvel world. MakeScene draws plain float
 * data, BuildQuorvel turns it into walls, bodies and touch handlers, and StepQuorvel advances it
 * by one step. The stored velocities are the shared state: the bounds check and the handlers
 * change them, and StepQuorvel copies them into the bodies before stepping the world. A turn made
 * by a handler therefore reaches its body at the next StepQuorvel.
 */
#pragma once

// The benchmark scene of the collision world, shared by the benchmark and the
// profiling run: N moving boxes and circles in a walled arena, each with a
// begin-touch handler that turns its stored velocity away from the other
// body, as game code does.
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Errors.h"
#include "physics/Collision/Shapes/CircleShape.h"
#include "physics/Collision/Shapes/PolygonShape.h"
#include "physics/Dynamics/Body.h"
#include "physics/Dynamics/Contacts/Contact.h"
#include "physics/Dynamics/World.h"

namespace WorldBench {

struct Mover {
    bool circle;
    float x, y;   // start position
    float vx, vy; // velocity
    float size;   // half extent or radius
};

struct Scene {
    float half; // half side of the arena's inside
    std::vector<Mover> movers;
};

// A fixed-seed scene whose arena grows with the count (constant density).
inline Scene MakeScene(int count)
{
    Scene scene;
    // The area grows linearly with count: 100 bodies give a half side of 14.5, and start positions
    // stay within 13.5 of the centre.
    scene.half = 1.25f * std::sqrt(static_cast<float>(count)) + 2.0f;
    std::uint64_t state = 12345;
    auto next = [&state]() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top 24 bits fit a float exactly, so the quotient cannot round up to 1.
        return static_cast<float>(state >> 40) / static_cast<float>(1ULL << 24); // [0, 1)
    };
    for (int i = 0; i < count; ++i) {
        Mover m;
        m.circle = i % 2 == 1;
        // The draws are separate statements in a fixed order; reordering them or adding one
        // changes the whole scene for the same seed.
        m.x = (next() * 2.0f - 1.0f) * (scene.half - 1.0f);
        m.y = (next() * 2.0f - 1.0f) * (scene.half - 1.0f);
        m.vx = (next() * 2.0f - 1.0f) * 5.0f;
        m.vy = (next() * 2.0f - 1.0f) * 5.0f;
        m.size = 0.3f + next() * 0.3f;
        scene.movers.push_back(m);
    }
    return scene;
}

namespace kp = KestrowPhysics;
using kp::Dynamics::Body;
using kp::Dynamics::BodyType;
using kp::Dynamics::World;

// Builds a box centred on the body's origin from half extents, with its corners listed
// counterclockwise.
inline kp::Collision::Shapes::PolygonShape QBox(float hx, float hy)
{
    kp::Common::Vertices v(4);
    v.push_back(DVector2(DFloat(-hx), DFloat(-hy)));
    v.push_back(DVector2(DFloat(hx), DFloat(-hy)));
    v.push_back(DVector2(DFloat(hx), DFloat(hy)));
    v.push_back(DVector2(DFloat(-hx), DFloat(hy)));
    return kp::Collision::Shapes::PolygonShape(v, DFloat(0));
}

// bodies and velocities run parallel: index i means the same mover in both, and each handler keeps
// its index.
struct QuorvelScene {
    std::unique_ptr<World> world;
    std::vector<Body*> bodies;
    std::vector<DVector2> velocities;
    DFloat bound;
    int errors = 0;
};

inline QuorvelScene BuildQuorvel(const Scene& scene)
{
    QuorvelScene q;
    q.world = std::make_unique<World>(DVector2(0, 0));
    float h = scene.half;
    q.bound = DFloat(h - 0.6f);
    struct Wall {
        float x, y, hx, hy;
    };
    int id = 1;
    // Each wall is 2 thick and centred 1 beyond the edge, so its inner face lies at h. The extra 2
    // in half length closes the corners.
    for (Wall w :
         {Wall{0, -h - 1, h + 2, 1}, Wall{0, h + 1, h + 2, 1}, Wall{-h - 1, 0, 1, h + 2}, Wall{h + 1, 0, 1, h + 2}}) {
        Body* wall = q.world->CreateBody();
        wall->CreateFixture(QBox(w.hx, w.hy), id++, 0);
        wall->SetPosition(DVector2(DFloat(w.x), DFloat(w.y)));
    }
    for (const Mover& m : scene.movers) {
        Body* body = q.world->CreateBody();
        if (m.circle)
            body->CreateFixture(kp::Collision::Shapes::CircleShape(DVector2(), DFloat(m.size), DFloat(0)), 10, 0);
        else
            body->CreateFixture(QBox(m.size, m.size), 11, 0);
        body->SetBodyType(BodyType::Dynamic);
        body->SetPosition(DVector2(DFloat(m.x), DFloat(m.y)));
        q.bodies.push_back(body);
        q.velocities.push_back(DVector2(DFloat(m.vx), DFloat(m.vy)));
    }
    std::vector<DVector2>* velocities = &q.velocities;
    for (std::size_t i = 0; i < q.bodies.size(); ++i) {
        q.bodies[i]->AddOnCollision([velocities, i](kp::Dynamics::Fixture* self, kp::Dynamics::Fixture*,
                                                    kp::Dynamics::Contacts::Contact* contact) {
            DVector2 normal;
            kp::Common::FixedArray2<DVector2> points;
            contact->GetWorldManifold(normal, points);
            DVector2& v = (*velocities)[i];
            DFloat along = DVector2::Dot(v, normal);
            bool isA = contact->FixtureA == self;
            // Only an approaching velocity is mirrored, with the sign read from this body's side
            // of the contact. As fixture A with normal (1, 0), a velocity of (3, 1) becomes (-3,
            // 1); speed is kept.
            if ((isA && along > DFloat(0)) || (!isA && along < DFloat(0)))
                v = v - normal * (DFloat(2) * along);
            return true;
        });
    }
    q.world->Step(DFloat::FromRaw(2184)); // enter the bodies
    return q;
}

inline void StepQuorvel(QuorvelScene& q)
{
    const DFloat dt = DFloat::FromRaw(2184);
    for (std::size_t i = 0; i < q.bodies.size(); ++i) {
        DVector2 p = q.bodies[i]->Position();
        DVector2& v = q.velocities[i];
        // The sign test keeps a body that is still outside after its turn from being turned
        // outward again.
        if ((p.x > q.bound && v.x > DFloat(0)) || (p.x < -q.bound && v.x < DFloat(0)))
            v.x = -v.x;
        if ((p.y > q.bound && v.y > DFloat(0)) || (p.y < -q.bound && v.y < DFloat(0)))
            v.y = -v.y;
        q.bodies[i]->SetLinearVelocity(v);
    }
    try {
        q.world->Step(dt);
    } catch (const ArithmeticError&) {
        ++q.errors;
    }
}

} // namespace WorldBench
