/*
 * Ticks small behaviour trees of waits, loops, sequences, parallels and selectors, and compares
 * each tick's status and log with a table. The helpers build roots over logging leaves named A, B
 * and L, and an agent carries the flags that guards read and the results that leaves report. Steps
 * of one case share the root and the agent, so a later step depends on what the earlier ones left
 * in both. Two further tests cover what the table can't: a random draw, and a child that was given
 * no weight.
 */
#include "BTTestSupport.h"

#include "ai/bt/BTActionLoop.h"
#include "ai/bt/BTActionWaitTime.h"
#include "ai/bt/BTNonPrioritizedSelector.h"
#include "ai/bt/BTParallel.h"
#include "ai/bt/BTSequence.h"
#include "ai/bt/BTWeightedNonPrioritizedSelector.h"
#include "ai/bt/BTWeightedPrioritizedSelector.h"
#include "battle/GameTimer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using BT::BTParallel;
using BTTest::Agent;
using BTTest::GuardedLeaf;
using BTTest::Leaf;
using Log = std::vector<std::string>;
using Relationship = BTParallel::ECHILDREN_RELATIONSHIP;

// Statuses are plain integers, which lets the cases use other values too: 1000 as a further way to
// finish and -5 as an error.
constexpr std::int32_t kExec = BT::BTRunningStatus::EXECUTING;
constexpr std::int32_t kDone = BT::BTRunningStatus::FINISHED;
// The root evaluated false and was transitioned.
constexpr std::optional<std::int32_t> kTransition = std::nullopt;

// One tick and what it must give. Fields left out are still checked: no status means kTransition,
// and no log means the tick must log nothing.
struct Step {
    // Merged into the agent's flags and results before the tick.
    std::map<std::string, bool> flags = {};
    // A leaf with no entry here finishes in its first tick, which is why many steps set no result.
    std::map<std::string, std::int32_t> results = {};
    std::optional<std::int32_t> status = {};
    Log log = {};
};

// One root and its consecutive ticks. The root comes from a function because nodes keep running
// state, so each case needs newly built ones.
struct FurtherCase {
    const char* name;
    std::function<std::shared_ptr<BT::BTNode>()> build;
    std::vector<Step> steps;
};

// The guard logs "?W" when it is asked; an unguarded wait logs nothing, so its steps list just a
// status.
std::shared_ptr<BT::BTNode> Wait(DFloat seconds, bool guarded)
{
    auto wait = std::make_shared<BT::BTActionWaitTime>();
    wait->SetWaitTime(seconds);
    if (guarded) {
        wait->SetPrecondition(BTTest::MakeFlag("W"));
    }
    return wait;
}

// The loop reports kExec after each finished pass but the last, which gives the leaf's own result:
// with a count of 3 the ticks give kExec, kExec, 1000. After that it evaluates false until the
// transition resets it.
std::shared_ptr<BT::BTNode> Loop(std::int32_t count)
{
    auto loop = std::make_shared<BT::BTActionLoop>();
    loop->SetLoopCount(count);
    loop->AddChild(std::make_shared<Leaf>("L"));
    return loop;
}

// Just B is guarded, so the sequence can start freely and then fail on reaching B. A's end and B's
// start fall in separate ticks, so the tick that finishes A still reports kExec.
std::shared_ptr<BT::BTNode> Sequence(bool continueOnError)
{
    auto sequence = std::make_shared<BT::BTSequence>();
    sequence->SetContinueIfErrorOccors(continueOnError);
    sequence->AddChild(std::make_shared<Leaf>("A")).AddChild(GuardedLeaf("B"));
    return sequence;
}

// The first relationship decides whether the node may run, the second when it is finished. Under
// AND/AND, A finishing in tick 1 stays idle while B runs on to tick 3, and both start again in
// tick 4.
std::shared_ptr<BT::BTNode> Parallel(Relationship evaluation, Relationship running, bool guarded)
{
    auto parallel = std::make_shared<BTParallel>();
    parallel->SetEvaluationRelationship(evaluation).SetRunningStatusRelationship(running);
    if (guarded) {
        parallel->AddChild(GuardedLeaf("A")).AddChild(GuardedLeaf("B"));
    } else {
        parallel->AddChild(std::make_shared<Leaf>("A")).AddChild(std::make_shared<Leaf>("B"));
    }
    return parallel;
}

// A is added first and so is asked first, unless B is already running: then "?B" comes first, and
// A is asked only once B's flag is false.
template <typename Selector>
std::shared_ptr<BT::BTNode> TwoChoice()
{
    auto selector = std::make_shared<Selector>();
    selector->AddChild(GuardedLeaf("A")).AddChild(GuardedLeaf("B"));
    return selector;
}

// Children with a weight above 0 are all asked before one is drawn, hence "?A", "?B" ahead of the
// first enter.
template <typename Selector>
std::shared_ptr<BT::BTNode> Weighted(std::int32_t weightA, std::int32_t weightB)
{
    auto selector = std::make_shared<Selector>();
    selector->AddWeightedChild(GuardedLeaf("A"), weightA).AddWeightedChild(GuardedLeaf("B"), weightB);
    return selector;
}

// The timer is a shared instance, so its step length is saved and put back for whichever test runs
// next.
class BTFurtherNodesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = GameTimer::Instance().deltaTime;
        // With 0.5 s a tick, a 0.75 s wait stands at 0.5 (running), 1.0 (done, 0.25 carried), 0.75
        // (done, nothing carried), then 0.5 (running).
        GameTimer::Instance().deltaTime = DFloat(0.5);
    }
    void TearDown() override { GameTimer::Instance().deltaTime = saved_; }

private:
    DFloat saved_;
};

// What an unguarded leaf logs when it starts and finishes in one tick; a guarded leaf logs its
// question before these.
const Log kA = {"A.enter", "A.execute", "A.exit"};
const Log kB = {"B.enter", "B.execute", "B.exit"};
const Log kL = {"L.enter", "L.execute", "L.exit"};

TEST_F(BTFurtherNodesTest, StepByStep)
{
    // The weighted cases leave at most one child that can be drawn, which keeps their logs fixed
    // although the choice is random.
    const FurtherCase cases[] = {
        {"wait 0.75 s on 0.5 s steps carries the excess",
         [] { return Wait(DFloat(0.75), false); },
         {{.status = kExec}, {.status = kDone}, {.status = kDone}, {.status = kExec}}},
        {"wait restarts after a transition",
         [] { return Wait(DFloat(1), true); },
         {{.flags = {{"W", true}}, .status = kExec, .log = {"?W"}},
          {.flags = {{"W", false}}, .status = kTransition, .log = {"?W"}},
          {.flags = {{"W", true}}, .status = kExec, .log = {"?W"}},
          {.status = kDone, .log = {"?W"}}}},
        {"loop of 3 then false until a transition restarts it",
         [] { return Loop(3); },
         {{.status = kExec, .log = kL},
          {.status = kExec, .log = kL},
          {.results = {{"L", 1000}}, .status = 1000, .log = kL},
          {.status = kTransition},
          {.status = kExec, .log = kL}}},
        {"endless loop",
         [] { return Loop(BT::BTActionLoop::INFINITY_COUNT); },
         {{.status = kExec, .log = kL}, {.status = kExec, .log = kL}, {.status = kExec, .log = kL}}},
        {"sequence stops at an error and restarts at the first child",
         [] { return Sequence(false); },
         {{.results = {{"A", -5}}, .status = -5, .log = kA},
          {.status = -5, .log = kA},
          {.flags = {{"B", true}}, .results = {{"A", kDone}}, .status = kExec, .log = kA},
          {.status = kDone, .log = {"?B", "B.enter", "B.execute", "B.exit"}}}},
        {"sequence continuing past an error",
         [] { return Sequence(true); },
         {{.flags = {{"B", true}}, .results = {{"A", -5}}, .status = kExec, .log = kA},
          {.status = kDone, .log = {"?B", "B.enter", "B.execute", "B.exit"}}}},
        {"sequence whose next child evaluates false",
         [] { return Sequence(false); },
         {{.status = kExec, .log = kA}, {.status = kTransition, .log = {"?B"}}, {.status = kExec, .log = kA}}},
        {"parallel OR/AND never updates the child that evaluated false",
         [] { return Parallel(Relationship::OR, Relationship::AND, true); },
         {{.flags = {{"A", true}},
           .results = {{"A", kExec}},
           .status = kExec,
           .log = {"?A", "?B", "A.enter", "A.execute"}},
          {.results = {{"A", kDone}}, .status = kDone, .log = {"?A", "?B", "A.execute", "A.exit"}}}},
        {"parallel AND/OR finishes when either child finishes",
         [] { return Parallel(Relationship::AND, Relationship::OR, false); },
         {{.results = {{"A", kExec}, {"B", kExec}},
           .status = kExec,
           .log = {"A.enter", "A.execute", "B.enter", "B.execute"}},
          {.results = {{"B", kDone}}, .status = kDone, .log = {"A.execute", "B.execute", "B.exit"}}}},
        {"parallel AND/AND does not update a finished child again before it finishes",
         [] { return Parallel(Relationship::AND, Relationship::AND, false); },
         {{.results = {{"B", kExec}},
           .status = kExec,
           .log = {"A.enter", "A.execute", "A.exit", "B.enter", "B.execute"}},
          {.status = kExec, .log = {"B.execute"}},
          {.results = {{"B", kDone}}, .status = kDone, .log = {"B.execute", "B.exit"}},
          {.status = kDone, .log = {"A.enter", "A.execute", "A.exit", "B.enter", "B.execute", "B.exit"}}}},
        {"parallel AND stops evaluating at the first false child",
         [] { return Parallel(Relationship::AND, Relationship::OR, true); },
         {{.flags = {{"B", true}}, .status = kTransition, .log = {"?A"}}}},
        {"non-prioritized selector keeps its running child",
         [] { return TwoChoice<BT::BTNonPrioritizedSelector>(); },
         {{.flags = {{"B", true}},
           .results = {{"B", kExec}},
           .status = kExec,
           .log = {"?A", "?B", "B.enter", "B.execute"}},
          {.flags = {{"A", true}}, .status = kExec, .log = {"?B", "B.execute"}},
          {.flags = {{"B", false}}, .status = kDone, .log = {"?B", "?A", "B.exit", "A.enter", "A.execute", "A.exit"}}}},
        {"weighted selector never asks a child of weight 0",
         [] { return Weighted<BT::BTWeightedPrioritizedSelector>(0, 5); },
         {{.flags = {{"A", true}, {"B", true}}, .status = kDone, .log = {"?B", "B.enter", "B.execute", "B.exit"}},
          {.status = kDone, .log = {"?B", "B.enter", "B.execute", "B.exit"}},
          {.status = kDone, .log = {"?B", "B.enter", "B.execute", "B.exit"}}}},
        {"weighted selector without a candidate",
         [] { return Weighted<BT::BTWeightedPrioritizedSelector>(0, 0); },
         {{.flags = {{"A", true}, {"B", true}}, .status = kTransition}}},
        {"weighted non-prioritized selector keeps its running child",
         [] { return Weighted<BT::BTWeightedNonPrioritizedSelector>(3, 5); },
         {{.flags = {{"A", true}},
           .results = {{"A", kExec}},
           .status = kExec,
           .log = {"?A", "?B", "A.enter", "A.execute"}},
          {.flags = {{"B", true}}, .status = kExec, .log = {"?A", "A.execute"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto root = c.build();
        Agent agent;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            const Step& step = c.steps[i];
            // Flags and results are merged, not replaced: a step names only what changes, and an
            // error such as A's -5 lasts until a step overwrites it.
            for (const auto& [name, value] : step.flags) {
                agent.flags[name] = value;
            }
            for (const auto& [name, value] : step.results) {
                agent.results[name] = value;
            }
            // The tick must come before the log is taken, and taking it empties it, so each step
            // sees its own entries only.
            EXPECT_EQ(BTTest::Tick(*root, agent), step.status);
            EXPECT_EQ(agent.TakeLog(), step.log);
        }
    }
}

TEST_F(BTFurtherNodesTest, AWeightedSelectorDrawsEveryCandidate)
{
    const auto root = Weighted<BT::BTWeightedPrioritizedSelector>(1, 1);
    Agent agent;
    agent.flags = {{"A", true}, {"B", true}};
    std::map<std::string, int> picked;
    // The leaves finish within their tick, so every pass draws anew. With even odds, 200 passes
    // that miss one child are practically impossible.
    for (int i = 0; i < 200; ++i) {
        BTTest::Tick(*root, agent);
        // Entries 0 and 1 are the questions "?A" and "?B", so entry 2 is the enter of the drawn
        // child.
        picked[agent.TakeLog().at(2)] += 1;
    }
    EXPECT_GT(picked["A.enter"], 0);
    EXPECT_GT(picked["B.enter"], 0);
}

// Adding the child without a weight is accepted; the missing weight shows up as an exception at
// the first evaluation.
TEST_F(BTFurtherNodesTest, AWeightedChildAddedWithoutAWeightIsRefused)
{
    auto selector = std::make_shared<BT::BTWeightedPrioritizedSelector>();
    selector->AddChild(GuardedLeaf("A"));
    Agent agent;
    EXPECT_THROW(selector->Evaluate(agent), std::out_of_range);
}

} // namespace
