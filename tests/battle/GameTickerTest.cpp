/*
 * Checks what a GameTicker walk does when a ticked object adds or removes entries in the middle of
 * it. Probes write their names into one shared trace, and a probe can carry an action that changes
 * the list during its own tick. The expected orders are those of a walk by index over the live
 * list, with its size read again at each step.
 */
#include "battle/GameTicker.h"

#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A tick object that records its name and may act on the list as it ticks.
class Probe : public ITick {
public:
    Probe(std::string probeName, std::vector<std::string>& sink) : name(std::move(probeName)), trace(sink) {}
    void Tick() override
    {
        trace.push_back(name);
        if (action) {
            // Moved out and cleared before the call, so the action runs in the first walk alone
            // and the second walk shows the list it left behind.
            auto once = std::move(action);
            action = nullptr;
            once();
        }
    }
    std::string name;
    std::vector<std::string>& trace;
    std::function<void()> action;
};

// The members are public because the case lambdas reach them through a GameTickerTest reference,
// which protected access would refuse from the derived test class.
class GameTickerTest : public ::testing::Test {
public:
    void SetUp() override
    {
        Engine::FrameLoop::Reset(&clock);
        ticker = Engine::GameObject::Create("Ticker")->AddComponent<GameTicker>();
        for (const char* name : {"A", "B", "C", "D"})
            probes.push_back(std::make_unique<Probe>(name, trace));
        for (auto& probe : probes)
            ticker->Add(probe.get());
    }
    // Detaches the frame loop from the fixture's clock before that clock is destroyed.
    void TearDown() override { Engine::FrameLoop::Reset(); }

    Probe& P(int i) { return *probes[static_cast<std::size_t>(i)]; }

    Engine::TestClock clock;
    GameTicker* ticker = nullptr;
    std::vector<std::unique_ptr<Probe>> probes;
    std::vector<std::string> trace;
};

TEST_F(GameTickerTest, WalkRulesWhenTheListChanges)
{
    EXPECT_EQ(GameTicker::Instance(), ticker);
    struct Case {
        const char* what;
        int actor;
        std::function<void(GameTickerTest&)> action;
        std::vector<std::string> walk;  // the walk in which it happens
        std::vector<std::string> after; // the next walk
    };
    Probe extra("E", trace);
    // Removal shifts later entries down while the index still moves on. When A at 0 removes
    // itself, B slides to 0 and index 1 finds C; when C at 2 removes A, D slides to 2 and index 3
    // is the end.
    const std::vector<Case> cases = {
        {"removes itself: the next one misses the walk",
         0,
         [](GameTickerTest& t) { t.ticker->Remove(&t.P(0)); },
         {"A", "C", "D"},
         {"B", "C", "D"}},
        {"removes an earlier one: the next one misses the walk",
         2,
         [](GameTickerTest& t) { t.ticker->Remove(&t.P(0)); },
         {"A", "B", "C"},
         {"B", "C", "D"}},
        {"removes a later one",
         1,
         [](GameTickerTest& t) { t.ticker->Remove(&t.P(3)); },
         {"A", "B", "C"},
         {"A", "B", "C"}},
        {"adds one: ticked in the same walk",
         1,
         [&extra](GameTickerTest& t) { t.ticker->Add(&extra); },
         {"A", "B", "C", "D", "E"},
         {"A", "B", "C", "D", "E"}},
        {"adds one twice: ticked twice",
         3,
         [&extra](GameTickerTest& t) {
             t.ticker->Add(&extra);
             t.ticker->Add(&extra);
         },
         {"A", "B", "C", "D", "E", "E"},
         {"A", "B", "C", "D", "E", "E"}},
        {"removes one never added",
         0,
         [&extra](GameTickerTest& t) { t.ticker->Remove(&extra); },
         {"A", "B", "C", "D"},
         {"A", "B", "C", "D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp and the previous case left entries behind, and Add accepts duplicates, so the list
        // is emptied before A to D go in again.
        ticker->Clear();
        for (auto& probe : probes)
            ticker->Add(probe.get());
        P(c.actor).action = [this, &c] { c.action(*this); };
        trace.clear();
        ticker->Tick();
        EXPECT_EQ(trace, c.walk);
        trace.clear();
        ticker->Tick();
        EXPECT_EQ(trace, c.after);
    }
}

} // namespace
