// The world's steps allocate nothing in the steady state: every operator new
// of this test binary is counted, and a stretch of steps of a busy scene
// (moving boxes and circles, sensors, contacts beginning and ending, handlers
// reading the world manifold, bodies falling asleep and being woken) must
// leave the count unchanged once a warm-up has grown the world's arrays,
// pools and buffers to the scene's size.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "PhysicsTestUtil.h"
#include "physics/Dynamics/Contacts/Contact.h"

namespace {
bool g_counting = false;
std::uint64_t g_allocations = 0;

void* Allocate(std::size_t size)
{
    if (g_counting)
        ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    if (g_counting)
        ++g_allocations;
    std::size_t align = static_cast<std::size_t>(alignment);
    std::size_t rounded = (size + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, rounded == 0 ? align : rounded))
        return p;
    throw std::bad_alloc();
}
} // namespace

// The replaced operator delete frees what the replaced operator new took
// from malloc; GCC cannot see that the two belong together.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace PhysicsTest {
namespace {

using Contacts::Contact;

// A handler that captures more than a std::function keeps inline.
struct Tally {
    std::uint64_t begins = 0;
    std::uint64_t stays = 0;
    std::uint64_t ends = 0;
};

TEST(StepAllocation, SteadyStateStepsAllocateNothing)
{
    World world(DVector2(0, 0));
    MakeBody(world, Box(DFloat(21), DFloat(1)), 1, V(0, -16), BodyType::Static);
    MakeBody(world, Box(DFloat(21), DFloat(1)), 2, V(0, 16), BodyType::Static);
    MakeBody(world, Box(DFloat(1), DFloat(16)), 3, V(-21, 0), BodyType::Static);
    MakeBody(world, Box(DFloat(1), DFloat(16)), 4, V(21, 0), BodyType::Static);
    MakeBody(world, Circle(DFloat(2)), 5, V(0, 0), BodyType::Static);

    Tally tally;
    std::vector<Body*> movers;
    for (int i = 0; i < 60; ++i) {
        DVector2 position(DFloat(-18 + (i % 12) * 3), DFloat(-12 + (i / 12) * 5));
        Body* body = world.CreateBody();
        if (i % 2 == 0)
            body->CreateFixture(Box(Raw(30000 + (i % 3) * 8000), Raw(30000)), 10 + i % 3, 0);
        else
            body->CreateFixture(Circle(Raw(28000 + (i % 5) * 5000)), 13 + i % 2, 0);
        if (i % 5 == 0)
            body->CreateFixture(Circle(Raw(20000), V(0, 0.8)), 20, 0)->SetIsSensor(true);
        body->SetBodyType(BodyType::Dynamic);
        body->SetPosition(position);
        body->SetLinearVelocity(DVector2(Raw(((i * 7919) % 13 - 6) * 65536), Raw(((i * 104729) % 11 - 5) * 65536)));
        if (i % 7 == 0)
            body->SetLinearVelocity(DVector2()); // may fall asleep
        movers.push_back(body);

        const double scale = 2.0;
        body->AddOnCollision([&tally, scale, i](Fixture* self, Fixture*, Contact* contact) {
            ++tally.begins;
            DVector2 normal;
            Common::FixedArray2<DVector2> points;
            contact->GetWorldManifold(normal, points);
            Body* own = self->Body();
            DVector2 v = own->LinearVelocity();
            DFloat along = DVector2::Dot(v, normal);
            bool isA = contact->FixtureA == self;
            if ((isA && along > DFloat(0)) || (!isA && along < DFloat(0)))
                own->SetLinearVelocity(v - normal * (DFloat(scale) * along));
            return i % 4 != 3; // some refuse their contacts
        });
        body->AddOnStay([&tally](Fixture*, Fixture*, Contact* contact) {
            ++tally.stays;
            (void)contact->GetPenetration();
        });
        body->AddOnSeparation([&tally](Fixture*, Fixture*) { ++tally.ends; });
    }
    int finished = 0;
    world.OnCollisionFinished.Add([&finished] { ++finished; });

    auto run = [&](int steps, int first) {
        for (int step = first; step < first + steps; ++step) {
            // Wake the sleepers now and then.
            if (step % 200 == 199) {
                for (Body* body : movers) {
                    if (!body->Awake())
                        body->SetLinearVelocity(V(1.5, -2.5));
                }
            }
            world.Step(kStep);
        }
    };

    run(1200, 0);
    std::uint64_t beginsBefore = tally.begins;
    std::uint64_t endsBefore = tally.ends;
    g_counting = true;
    run(600, 1200);
    g_counting = false;

    EXPECT_EQ(g_allocations, 0u);
    // The stretch was busy: contacts began and ended in it.
    EXPECT_GT(tally.begins - beginsBefore, 100u);
    EXPECT_GT(tally.ends - endsBefore, 50u);
    EXPECT_EQ(finished, 1800);
}

} // namespace
} // namespace PhysicsTest
