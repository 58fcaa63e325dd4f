// The same scene in both engines: N moving boxes and circles (random
// velocities from a fixed seed) in a walled arena, stepped 1,000 times at the
// game's physics step.
//   Quorvel:       World::Step(raw 2184) with the moving shapes as dynamic bodies.
//   Box2D dynamic: b2World::Step(1/30 s) with the moving shapes as dynamic
//                  bodies, zero gravity, velocities re-set every step.
//   Box2D sensors: the moving shapes as sensors (broad phase and overlap
//                  tests only), velocities re-set every step.
// In every engine a body that leaves the arena's inner bounds has its stored
// velocity turned back, the same rule in each. Quorvel resolves no collision,
// so, as game code does, its bodies carry a begin-touch handler that turns
// the stored velocity away from the other body (read from the world
// manifold); the handlers' cost is part of its step. Like the battle's step
// guard, the benchmark catches an arithmetic error from a step and counts it.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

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

namespace {

constexpr int kSteps = 1000;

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
Scene MakeScene(int count)
{
    Scene scene;
    scene.half = 1.25f * std::sqrt(static_cast<float>(count)) + 2.0f;
    std::uint64_t state = 12345;
    auto next = [&state]() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<float>(state >> 40) / static_cast<float>(1ULL << 24); // [0, 1)
    };
    for (int i = 0; i < count; ++i) {
        Mover m;
        m.circle = i % 2 == 1;
        m.x = (next() * 2.0f - 1.0f) * (scene.half - 1.0f);
        m.y = (next() * 2.0f - 1.0f) * (scene.half - 1.0f);
        m.vx = (next() * 2.0f - 1.0f) * 5.0f;
        m.vy = (next() * 2.0f - 1.0f) * 5.0f;
        m.size = 0.3f + next() * 0.3f;
        scene.movers.push_back(m);
    }
    return scene;
}

// ---------------------------------------------------------------- Quorvel
namespace kp = KestrowPhysics;
using kp::Dynamics::Body;
using kp::Dynamics::BodyType;
using kp::Dynamics::World;

kp::Collision::Shapes::PolygonShape QBox(float hx, float hy)
{
    kp::Common::Vertices v(4);
    v.push_back(DVector2(DFloat(-hx), DFloat(-hy)));
    v.push_back(DVector2(DFloat(hx), DFloat(-hy)));
    v.push_back(DVector2(DFloat(hx), DFloat(hy)));
    v.push_back(DVector2(DFloat(-hx), DFloat(hy)));
    return kp::Collision::Shapes::PolygonShape(v, DFloat(0));
}

struct QuorvelScene {
    std::unique_ptr<World> world;
    std::vector<Body*> bodies;
    std::vector<DVector2> velocities;
    DFloat bound;
    int errors = 0;
};

QuorvelScene BuildQuorvel(const Scene& scene)
{
    QuorvelScene q;
    q.world = std::make_unique<World>(DVector2(0, 0));
    float h = scene.half;
    q.bound = DFloat(h - 0.6f);
    struct Wall {
        float x, y, hx, hy;
    };
    int id = 1;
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
            if ((isA && along > DFloat(0)) || (!isA && along < DFloat(0)))
                v = v - normal * (DFloat(2) * along);
            return true;
        });
    }
    q.world->Step(DFloat::FromRaw(2184)); // enter the bodies
    return q;
}

void StepQuorvel(QuorvelScene& q)
{
    const DFloat dt = DFloat::FromRaw(2184);
    for (std::size_t i = 0; i < q.bodies.size(); ++i) {
        DVector2 p = q.bodies[i]->Position();
        DVector2& v = q.velocities[i];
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

void BM_QuorvelWorldStep(benchmark::State& state)
{
    Scene scene = MakeScene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        QuorvelScene q = BuildQuorvel(scene);
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s)
            StepQuorvel(q);
        benchmark::DoNotOptimize(q.world->ContactManager().ContactList.size());
        state.counters["errors"] = q.errors;
        state.counters["contacts"] = static_cast<double>(q.world->ContactManager().ContactList.size());
        state.PauseTiming();
        q = QuorvelScene{};
        state.ResumeTiming();
    }
}

// ---------------------------------------------------------------- Box2D
struct Box2DScene {
    std::unique_ptr<b2World> world;
    std::vector<b2Body*> bodies;
    std::vector<b2Vec2> velocities;
    float bound = 0;
};

Box2DScene BuildBox2D(const Scene& scene, bool sensors)
{
    Box2DScene b;
    b.world = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    float h = scene.half;
    b.bound = h - 0.6f;
    struct Wall {
        float x, y, hx, hy;
    };
    for (Wall w :
         {Wall{0, -h - 1, h + 2, 1}, Wall{0, h + 1, h + 2, 1}, Wall{-h - 1, 0, 1, h + 2}, Wall{h + 1, 0, 1, h + 2}}) {
        b2BodyDef def;
        def.position.Set(w.x, w.y);
        b2Body* wall = b.world->CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(w.hx, w.hy);
        wall->CreateFixture(&shape, 0.0f);
    }
    for (const Mover& m : scene.movers) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(m.x, m.y);
        b2Body* body = b.world->CreateBody(&def);
        b2FixtureDef fd;
        fd.density = 1.0f;
        fd.isSensor = sensors;
        b2CircleShape circle;
        b2PolygonShape box;
        if (m.circle) {
            circle.m_radius = m.size;
            fd.shape = &circle;
        } else {
            box.SetAsBox(m.size, m.size);
            fd.shape = &box;
        }
        body->CreateFixture(&fd);
        b.bodies.push_back(body);
        b.velocities.push_back(b2Vec2(m.vx, m.vy));
    }
    b.world->Step(1.0f / 30.0f, 8, 3);
    return b;
}

void StepBox2D(Box2DScene& b)
{
    for (std::size_t i = 0; i < b.bodies.size(); ++i) {
        b2Vec2 p = b.bodies[i]->GetPosition();
        b2Vec2& v = b.velocities[i];
        if ((p.x > b.bound && v.x > 0) || (p.x < -b.bound && v.x < 0))
            v.x = -v.x;
        if ((p.y > b.bound && v.y > 0) || (p.y < -b.bound && v.y < 0))
            v.y = -v.y;
        b.bodies[i]->SetLinearVelocity(v);
        b.bodies[i]->SetAngularVelocity(0.0f);
    }
    b.world->Step(1.0f / 30.0f, 8, 3);
}

void RunBox2D(benchmark::State& state, bool sensors)
{
    Scene scene = MakeScene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Box2DScene b = BuildBox2D(scene, sensors);
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s)
            StepBox2D(b);
        benchmark::DoNotOptimize(b.world->GetContactCount());
        state.counters["contacts"] = b.world->GetContactCount();
        state.PauseTiming();
        b = Box2DScene{};
        state.ResumeTiming();
    }
}

void BM_Box2DDynamicStep(benchmark::State& state) { RunBox2D(state, false); }

void BM_Box2DSensorStep(benchmark::State& state) { RunBox2D(state, true); }

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int n : {100, 300, 1000, 3000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(BM_QuorvelWorldStep)->Apply(Sizes);
BENCHMARK(BM_Box2DDynamicStep)->Apply(Sizes);
BENCHMARK(BM_Box2DSensorStep)->Apply(Sizes);

BENCHMARK_MAIN();
