#include "battle/tutorial/CompleteDuration.h"

#include "engine/Time.h"

namespace {

// The engine's scaled time since the application started, in seconds.
float Now() { return static_cast<float>(Engine::Time::ScaledTime()); }

} // namespace

void CompleteDuration::Initialize() { start = Now(); }

bool CompleteDuration::IsComplete() { return Now() > start + duration; }
