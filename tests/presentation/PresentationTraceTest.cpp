// The player presentation changes nothing of the simulation: the same
// scripted battle traces the same hashes at every step with the view
// installed and without it.
#include "BattleSceneSupport.h"

#include "battle/BattleStateTrace.h"
#include "presentation/PlayerPresentation.h"

namespace battletest {
namespace {

class PresentationTraceTest : public BattleSceneTest {
protected:
    // A battle of 90 steps: two players run, lift, turn and dive.
    std::vector<std::uint64_t> Play(IPlayerView* view)
    {
        IPlayerView::SetCurrent(view);
        Ready();
        BattleManager* manager = Enter();
        manager->blackboard.remainFrame = 90;
        auto* trace = manager->gameObject()->AddComponent<BattleStateTrace>();
        Send(1, {{31, 5}, {32, 6}});
        // Codes: button * 2 (+1 to release); left 0, right 1, up 2, down 3.
        Send(1, {}, {{31, 2}, {32, 0}, {32, 4}});
        Send(20);
        Send(1, {}, {{31, 4}, {32, 5}});
        Send(20);
        Send(1, {}, {{31, 3}, {31, 0}, {32, 6}});
        Send(15);
        Send(1, {}, {{31, 5}, {31, 6}, {32, 7}, {32, 1}, {32, 2}});
        Send(40);
        for (int i = 0; i < 2000 && !manager->battleEnd(); ++i)
            Frame(1.0 / 30.0);
        EXPECT_TRUE(manager->battleEnd());
        std::vector<std::uint64_t> hashes = trace->Hashes();
        IPlayerView::SetCurrent(nullptr);
        Engine::SceneManager::LoadScene("TestArena"); // a fresh arena for the next run
        Frame();
        Engine::Destroy(BattleManager::Instance()->gameObject());
        Frame();
        return hashes;
    }
};

TEST_F(PresentationTraceTest, TheStateTraceIsTheSameWithAndWithoutThePlayerPresentation)
{
    PlayerPresentation view;
    const std::vector<std::uint64_t> without = Play(nullptr);
    const std::vector<std::uint64_t> with = Play(&view);
    ASSERT_EQ(without.size(), 90u);
    EXPECT_EQ(without, with);
    // The players moved: the trace saw a battle, not a still picture.
    EXPECT_NE(without[2], without.back());
}

} // namespace
} // namespace battletest
