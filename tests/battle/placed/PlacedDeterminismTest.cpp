// Two runs of the same steps over the test scene, with characters standing
// in the elements, leave the same state trace at every step.
#include "PlacedSceneSupport.h"

#include "battle/BattleStateTrace.h"
#include "battle/StateTrace.h"

namespace placedtest {
namespace {

class PlacedDeterminism : public PlacedSceneTest {
protected:
    std::vector<std::uint64_t> Run()
    {
        Enter();
        GameTimer::Instance().Initialize();
        // One character at each of the grid, the shelter, the supply point
        // and the moving ground.
        std::uint32_t id = 31;
        for (std::uint64_t element : {8u, 9u, 10u, 2u})
            MakePlayer(id++, BodyOf(ElemManager::Instance()->GetElem(element))->Position());
        std::vector<std::uint64_t> hashes;
        for (int i = 0; i < 240; ++i) {
            Step(kTenth);
            StateTrace trace;
            BattleStateTrace::Collect(trace);
            hashes.push_back(trace.Hash());
        }
        return hashes;
    }
};

TEST_F(PlacedDeterminism, TwoRunsTraceAlikeStepByStep)
{
    const std::vector<std::uint64_t> first = Run();
    Engine::FrameLoop::Reset(&clock);
    const std::vector<std::uint64_t> second = Run();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(first[i], second[i]) << "step " << i + 1;
    // The state moved on: the grid switched, the ground travelled.
    EXPECT_NE(first.front(), first.back());
}

} // namespace
} // namespace placedtest
