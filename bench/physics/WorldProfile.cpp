// One benchmark scene of the collision world, stepped without the benchmark
// library, for profilers: `quorvel_physics_profile [bodies] [steps]`
// (default 3,000 bodies, 100 steps after a warm-up of 200). Under callgrind,
// `--collect-atstart=no --toggle-collect=RunSteps` counts only the measured
// steps.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "WorldBenchScene.h"

namespace {

[[gnu::noinline]] void RunSteps(WorldBench::QuorvelScene& q, int steps)
{
    for (int s = 0; s < steps; ++s)
        WorldBench::StepQuorvel(q);
}

} // namespace

int main(int argc, char** argv)
{
    int bodies = argc > 1 ? std::atoi(argv[1]) : 3000;
    int steps = argc > 2 ? std::atoi(argv[2]) : 100;
    WorldBench::QuorvelScene q = WorldBench::BuildQuorvel(WorldBench::MakeScene(bodies));
    for (int s = 0; s < 200; ++s)
        WorldBench::StepQuorvel(q);
    // The thread's processor time, which other processes on a shared
    // machine do not inflate.
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
    };
    double start = now();
    RunSteps(q, steps);
    double elapsed = now() - start;
    std::printf("%d bodies, %d steps: %.3f ms a step, %zu contacts, %d errors\n", bodies, steps, elapsed / steps,
                q.world->ContactManager().ContactList.size(), q.errors);
    return 0;
}
