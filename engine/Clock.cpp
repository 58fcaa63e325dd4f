/*
 * Measures seconds from the clock's construction on the steady clock, so changes to the system
 * time do not disturb it.
 */
#include "engine/Clock.h"

#include <chrono>
#include <thread>

namespace Engine {
namespace {
double SteadySeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

SystemClock::SystemClock() : origin_(SteadySeconds()) {}

double SystemClock::Now() const { return SteadySeconds() - origin_; }

void SystemClock::SleepUntil(double moment)
{
    // A moment already past gives a wait of zero or less and returns at once.
    double wait = moment - Now();
    if (wait > 0.0)
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

} // namespace Engine
