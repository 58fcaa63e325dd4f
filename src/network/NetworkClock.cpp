/*
 * Reads the steady clock, which never runs backwards, and drops fractions of a millisecond.
 */
#include "network/NetworkClock.h"

#include <chrono>

namespace Network {

std::int64_t SteadyNetworkClock::NowMilliseconds() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace Network
