// One benchmark scene of the collision world, stepped without the benchmark
// library, for profilers: `quorvel_physics_profile [bodies] [steps]`
// (default 3,000 bodies, 100 steps after a warm-up of 50). Under callgrind,
// `--collect-atstart=no --toggle-collect=RunSteps` counts only the measured
// steps.
#include <cstdio>
#include <cstdlib>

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
    for (int s = 0; s < 50; ++s)
        WorldBench::StepQuorvel(q);
    RunSteps(q, steps);
    std::printf("%d bodies, %d steps: %zu contacts, %d errors\n", bodies, steps,
                q.world->ContactManager().ContactList.size(), q.errors);
    return 0;
}
