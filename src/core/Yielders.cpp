/*
 * Hands out the wait objects that routines suspend on, shared while Enabled is true and newly made
 * otherwise. The two waits without a duration come from one static per type, the timed ones from
 * two maps keyed by seconds. Both paths count the request first.
 */
#include "core/Yielders.h"

namespace {

template <typename Wait>
std::shared_ptr<const Wait> Stored()
{
    // Made on the first request for this Wait type and kept until the process ends; the Clear
    // methods do not reach it.
    static const auto wait = std::make_shared<const Wait>();
    return wait;
}

} // namespace

std::shared_ptr<const Engine::WaitForEndOfFrame> Yielders::EndOfFrame()
{
    ++_internalCounter;
    return Enabled ? Stored<Engine::WaitForEndOfFrame>() : std::make_shared<const Engine::WaitForEndOfFrame>();
}

std::shared_ptr<const Engine::WaitForFixedUpdate> Yielders::FixedUpdate()
{
    ++_internalCounter;
    return Enabled ? Stored<Engine::WaitForFixedUpdate>() : std::make_shared<const Engine::WaitForFixedUpdate>();
}

template <typename Wait>
std::shared_ptr<const Wait> Yielders::Lookup(Cache<Wait>& cache, float seconds)
{
    ++_internalCounter;
    // The map is neither read nor filled here, so entries stored earlier are found again once
    // Enabled is back to true.
    if (!Enabled)
        return std::make_shared<const Wait>(seconds);
    auto it = cache.find(seconds);
    if (it == cache.end())
        it = cache.emplace(seconds, std::make_shared<const Wait>(seconds)).first;
    return it->second;
}

std::shared_ptr<const Engine::WaitForSeconds> Yielders::GetWaitForSeconds(float seconds)
{
    return Lookup(WaitForSecondsYielders(), seconds);
}

std::shared_ptr<const Engine::WaitForSecondsRealtime> Yielders::GetWaitForRtSeconds(float seconds)
{
    return Lookup(WaitForRtSecondsYielders(), seconds);
}

void Yielders::ClearWaitForSeconds() { WaitForSecondsYielders().clear(); }
void Yielders::ClearWaitForRtSeconds() { WaitForRtSecondsYielders().clear(); }

Yielders::Cache<Engine::WaitForSeconds>& Yielders::WaitForSecondsYielders()
{
    // 100 is the initial bucket count, not a limit on distinct durations.
    static Cache<Engine::WaitForSeconds> cache(100);
    return cache;
}

Yielders::Cache<Engine::WaitForSecondsRealtime>& Yielders::WaitForRtSecondsYielders()
{
    static Cache<Engine::WaitForSecondsRealtime> cache(10);
    return cache;
}
