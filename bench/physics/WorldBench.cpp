// The same scene in both engines: N moving boxes and circles (random
// velocities from a fixed seed) in a walled arena at constant density, for
// N = 100, 300, 1,000, 3,000 and 10,000. After a warm-up of 200 steps the
// scene is stepped at the game's physics step (1,000 times up to 1,000
// bodies, 300 times at 3,000, 100 times at 10,000); the reported time is the
// mean processor time of one step (the thread's own, so that other processes
// on a shared machine do not inflate it), `us_per_body` the same divided by
// N, and `allocs_per_step` the heap allocations (operator new) a step makes.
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

#include "WorldBenchScene.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>
#include <vector>

// The replaced operator delete frees what the replaced operator new took
// from malloc; GCC cannot see that the two belong together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Every allocation of the process is counted (plain and aligned), so that a step's allocations
// can be read off as the difference of two counts.
namespace {
std::uint64_t g_allocations = 0;
} // namespace

void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// Bodies, fixtures, contacts and tree nodes are aligned to cache lines, so
// they come through the aligned forms.
void* operator new(std::size_t size, std::align_val_t alignment)
{
    ++g_allocations;
    std::size_t align = static_cast<std::size_t>(alignment);
    std::size_t rounded = (size + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, rounded == 0 ? align : rounded))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

using namespace WorldBench;

constexpr int kWarmUpSteps = 200;

int StepsFor(int count)
{
    if (count <= 1000)
        return 1000;
    return count <= 3000 ? 300 : 100;
}

// Runs `steps` steps, reports the mean time of one step as the iteration's
// time and the per-body and allocation figures as counters.
template <typename StepFn>
void TimeSteps(benchmark::State& state, int steps, StepFn&& step)
{
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    std::uint64_t allocationsBefore = g_allocations;
    double start = now();
    for (int s = 0; s < steps; ++s)
        step();
    double end = now();
    std::uint64_t allocations = g_allocations - allocationsBefore;
    double perStep = (end - start) / steps;
    state.SetIterationTime(perStep);
    state.counters["us_per_body"] = perStep * 1e6 / static_cast<double>(state.range(0));
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / steps;
}

void BM_QuorvelWorldStep(benchmark::State& state)
{
    int count = static_cast<int>(state.range(0));
    Scene scene = MakeScene(count);
    for (auto _ : state) {
        QuorvelScene q = BuildQuorvel(scene);
        for (int s = 0; s < kWarmUpSteps; ++s)
            StepQuorvel(q);
        TimeSteps(state, StepsFor(count), [&q] { StepQuorvel(q); });
        benchmark::DoNotOptimize(q.world->ContactManager().ContactList.size());
        state.counters["errors"] = q.errors;
        state.counters["contacts"] = static_cast<double>(q.world->ContactManager().ContactList.size());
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
    int count = static_cast<int>(state.range(0));
    Scene scene = MakeScene(count);
    for (auto _ : state) {
        Box2DScene b = BuildBox2D(scene, sensors);
        for (int s = 0; s < kWarmUpSteps; ++s)
            StepBox2D(b);
        TimeSteps(state, StepsFor(count), [&b] { StepBox2D(b); });
        benchmark::DoNotOptimize(b.world->GetContactCount());
        state.counters["contacts"] = b.world->GetContactCount();
    }
}

void BM_Box2DDynamicStep(benchmark::State& state) { RunBox2D(state, false); }

void BM_Box2DSensorStep(benchmark::State& state) { RunBox2D(state, true); }

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int n : {100, 300, 1000, 3000, 10000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(BM_QuorvelWorldStep)->Apply(Sizes);
BENCHMARK(BM_Box2DDynamicStep)->Apply(Sizes);
BENCHMARK(BM_Box2DSensorStep)->Apply(Sizes);

BENCHMARK_MAIN();
