/*
 * Advances a group of bodies by one step and decides whether the whole group may sleep.
 * World::Solve calls Reset once per step, then for each seed Clear, Add for every body found, and
 * Solve. Solve copies body state into arrays, integrates there, writes the result back and then
 * updates the sleep times. Array entries at or past BodyCount are leftovers and must not be read.
 */
#include "physics/Dynamics/Island.h"

#include "physics/Dynamics/Body.h"

namespace KestrowPhysics::Dynamics {

void Island::Reset(int bodyCapacity, ContactManager* contactManager)
{
    BodyCapacity = bodyCapacity;
    BodyCount = 0;
    ContactCount = 0;
    _contactManager = contactManager;
    // The three arrays grow together, so an index valid in Bodies is valid in the other two.
    if (static_cast<int>(Bodies.size()) < bodyCapacity) {
        Bodies.resize(static_cast<std::size_t>(bodyCapacity), nullptr);
        _velocities.resize(static_cast<std::size_t>(bodyCapacity));
        _positions.resize(static_cast<std::size_t>(bodyCapacity));
    }
}

void Island::Clear()
{
    BodyCount = 0;
    ContactCount = 0;
}

void Island::Add(Body* body)
{
    // There is no bound check, so Reset must have been given a capacity that covers every Add. A
    // static body can join several islands in one step; its IslandIndex is then the one from the
    // latest.
    body->IslandIndex = BodyCount;
    Bodies[static_cast<std::size_t>(BodyCount++)] = body;
}

void Island::Solve(const TimeStep& step, const DVector2& /*gravity*/)
{
    DFloat h = step.dt;

    // Start of the step: keep the previous centre and angle.
    for (int i = 0; i < BodyCount; ++i) {
        Body* b = Bodies[static_cast<std::size_t>(i)];
        b->Sweep.C0 = b->Sweep.C;
        b->Sweep.A0 = b->Sweep.A;
        _positions[static_cast<std::size_t>(i)].c = b->Sweep.C;
        _positions[static_cast<std::size_t>(i)].a = b->Sweep.A;
        _velocities[static_cast<std::size_t>(i)].v = b->LinearVelocityInternal;
        _velocities[static_cast<std::size_t>(i)].w = b->AngularVelocityInternal;
    }

    // Move by the velocities; nothing limits a step's translation or rotation.
    for (int i = 0; i < BodyCount; ++i) {
        Position& p = _positions[static_cast<std::size_t>(i)];
        const Velocity& v = _velocities[static_cast<std::size_t>(i)];
        p.c = p.c + v.v * h;
        p.a = p.a + h * v.w;
    }

    for (int i = 0; i < BodyCount; ++i) {
        Body* b = Bodies[static_cast<std::size_t>(i)];
        b->Sweep.C = _positions[static_cast<std::size_t>(i)].c;
        b->Sweep.A = _positions[static_cast<std::size_t>(i)].a;
        b->SetLinearVelocity(_velocities[static_cast<std::size_t>(i)].v);
        b->SetAngularVelocity(_velocities[static_cast<std::size_t>(i)].w);
        b->SynchronizeTransform();
    }

    if (!Settings::AllowSleep)
        return;

    DFloat minSleepTime(2147483647);
    for (int i = 0; i < BodyCount; ++i) {
        Body* b = Bodies[static_cast<std::size_t>(i)];
        if (b->BodyType() == BodyType::Static)
            continue;
        if (!Has(b->Flags, BodyFlags::AutoSleep) || DFloat::Abs(b->AngularVelocityInternal) > AngTolSqr ||
            DVector2::Dot(b->LinearVelocityInternal, b->LinearVelocityInternal) > LinTolSqr) {
            b->SleepTime = DFloat(0);
            minSleepTime = DFloat(0);
        } else {
            b->SleepTime = b->SleepTime + h;
            // The least rested body decides: sleep times of 3 and 1 give 1, so the island waits
            // until that body reaches TimeToSleep.
            minSleepTime = DFloat::Min(minSleepTime, b->SleepTime);
        }
    }

    if (minSleepTime >= Settings::TimeToSleep) {
        // Static bodies are put to sleep too, although the loop above skipped them.
        for (int i = 0; i < BodyCount; ++i)
            Bodies[static_cast<std::size_t>(i)]->SetAwake(false);
    }
}

} // namespace KestrowPhysics::Dynamics
