#pragma once

#include <vector>

#include "physics/Dynamics/TimeStep.h"
#include "physics/Settings.h"

namespace KestrowPhysics::Dynamics {

class Body;
class ContactManager;

// The bodies reached from one awake seed through touching contacts. Solving
// moves each body by its own velocity and lets the island fall asleep when
// every body stayed still long enough.
class Island {
public:
    std::vector<Body*> Bodies;
    int BodyCount = 0;
    int ContactCount = 0;
    int BodyCapacity = 0;

    // LinearSleepTolerance squared.
    DFloat LinTolSqr = Settings::LinearSleepTolerance * Settings::LinearSleepTolerance;
    // The absolute value of AngularSleepTolerance; not squared.
    DFloat AngTolSqr = DFloat::Abs(Settings::AngularSleepTolerance);

    // Prepares for up to bodyCapacity bodies (the arrays only grow).
    void Reset(int bodyCapacity, ContactManager* contactManager);
    void Clear();
    void Add(Body* body);
    void Solve(const TimeStep& step, const DVector2& gravity);

private:
    std::vector<Velocity> _velocities;
    std::vector<Position> _positions;
    ContactManager* _contactManager = nullptr;
    DFloat _tmpTime;
};

} // namespace KestrowPhysics::Dynamics
