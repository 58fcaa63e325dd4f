// The per-step state trace of a battle map scene: equal runs trace equal,
// and a changed input shows in the hash and in the first differing dump line.
#include "BattleSceneSupport.h"

#include "battle/BattleStateTrace.h"
#include "battle/StateTrace.h"

namespace battletest {
namespace {

class BattleStateTraceTest : public BattleSceneTest {
protected:
    struct Run {
        std::vector<std::uint64_t> hashes;
        std::vector<std::vector<std::string>> dumps;
    };

    // A battle of 8 steps; the second player presses `code` in step 4.
    Run Play(std::uint32_t code, double frameSeconds)
    {
        Ready();
        BattleManager* manager = Enter();
        manager->blackboard.remainFrame = 8;
        auto* trace = manager->gameObject()->AddComponent<BattleStateTrace>();
        trace->keepDump = true;
        Send(1, {{31, 5}, {32, 6}});
        Send(2);
        Send(1, {}, {{32, code}});
        Send(6);
        for (int i = 0; i < 400 && !manager->battleEnd(); ++i)
            Frame(frameSeconds);
        EXPECT_TRUE(manager->battleEnd());
        Run run{trace->Hashes(), trace->Dumps()};
        Engine::SceneManager::LoadScene("TestArena"); // a fresh arena for the next run
        Frame();
        Engine::Destroy(BattleManager::Instance()->gameObject());
        Frame();
        return run;
    }
};

TEST_F(BattleStateTraceTest, TheSameFramesTraceTheSameAtEveryStepAndAChangeShowsWhereItHappened)
{
    const Run a = Play(0, 0.25);
    const Run b = Play(0, 1.0 / 60.0); // other rendered frame rate: same steps
    const Run c = Play(2, 0.25);
    ASSERT_EQ(a.hashes.size(), 8u);
    EXPECT_EQ(a.hashes, b.hashes);
    ASSERT_EQ(c.hashes.size(), 8u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(a.hashes[i], c.hashes[i]) << i;
    EXPECT_NE(a.hashes[3], c.hashes[3]);
    // The dumps differ first at the second player's buttons.
    const auto& x = a.dumps[3];
    const auto& y = c.dumps[3];
    ASSERT_EQ(x.size(), y.size());
    auto first = std::mismatch(x.begin(), x.end(), y.begin());
    ASSERT_NE(first.first, x.end());
    EXPECT_NE(first.first->find("roster.player[1].input"), std::string::npos) << *first.first;
}

TEST_F(BattleStateTraceTest, TheTraceHoldsClockRandomBlackboardBodiesPlayersAndGrounds)
{
    Ready();
    BattleManager* manager = Enter();
    Send(1, {{31, 5}});
    Send(1);
    Frame(0.06);
    Frame(0.06); // the player's body is built at its start, in the world from the next step
    StateTrace trace(true);
    BattleStateTrace::Collect(trace);
    auto has = [&](const std::string& prefix) {
        return std::any_of(trace.Dump().begin(), trace.Dump().end(),
                           [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    };
    EXPECT_TRUE(has("clock.frameCount="));
    EXPECT_TRUE(has("random.seed="));
    EXPECT_TRUE(has("random.draws="));
    EXPECT_TRUE(has("blackboard.remainFrame="));
    EXPECT_TRUE(has("world.body[0].position="));
    EXPECT_TRUE(has("world.body[2].velocity="));
    EXPECT_TRUE(has("roster.player[0].id="));
    EXPECT_TRUE(has("elements.elem[1].groundId="));
    EXPECT_EQ(manager->blackboard.remainFrame, 3598);
}

} // namespace
} // namespace battletest
