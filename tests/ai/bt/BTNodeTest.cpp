/*
 * Runs small behaviour trees against an Agent and checks the status, the hook log and the state
 * kept for that agent. Tick evaluates the root and then either updates it or, when evaluation is
 * false, calls its transition and gives no status. Flags steer the preconditions, results steer
 * what a leaf's execute returns, and both write to the log in call order. TakeLog empties that
 * log, so an expected log covers just the steps since the last take.
 */
#include "BTTestSupport.h"

#include "ai/bt/BTActionLoop.h"
#include "ai/bt/BTPreconditionFALSE.h"
#include "ai/bt/BTPrioritizedSelector.h"
#include "battle/StateTrace.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using BT::BTPrioritizedSelector;
using BT::BTRunningStatus;
using BTTest::Agent;
using BTTest::GuardedLeaf;
using BTTest::Leaf;
using BTTest::Tick;
using Log = std::vector<std::string>;
using SelectorContext = BTPrioritizedSelector::BTPrioritizedSelectorContext;

// Reduces the state an agent adds to a trace to one hash, so two agents can be compared in one
// check. Agent adds nothing of its own to the trace, so its flags, results and log play no part.
std::uint64_t TraceOf(const Agent& agent)
{
    StateTrace trace;
    agent.AddToTrace(trace);
    return trace.Hash();
}

TEST(BTNodeTest, KeysCountUpAndWrapAtTheLargestInteger)
{
    // The two leaves must be built back to back, since a node made between them would take the key
    // expected for the second.
    const Leaf first("first");
    const Leaf second("second");
    EXPECT_EQ(second.GetHashCode(), first.GetHashCode() + 1);

    // The key counter is shared by the nodes of the whole process. It is put back right after the
    // two constructions, so that nodes made later go on from where the count stood. With the
    // counter at the largest integer the next key is 0, then 1.
    const std::int32_t saved = BT::BTNode::sUNIQUEKEY;
    BT::BTNode::sUNIQUEKEY = std::numeric_limits<std::int32_t>::max();
    const Leaf wrapped("wrapped");
    const Leaf next("next");
    BT::BTNode::sUNIQUEKEY = saved;
    EXPECT_EQ(wrapped.GetHashCode(), 0);
    EXPECT_EQ(next.GetHashCode(), 1);
}

TEST(BTNodeTest, ChildrenBeyondTheMaximumAreIgnored)
{
    auto a = std::make_shared<Leaf>("a");
    auto b = std::make_shared<Leaf>("b");
    // The loop has room for one child. The second AddChild is dropped without an error and still
    // returns the node, so the chain goes on; the dropped child's index is -1.
    BT::BTActionLoop loop;
    loop.AddChild(a).AddChild(b);
    EXPECT_EQ(loop.GetChildCount(), 1);
    EXPECT_EQ(loop.GetChildIndex(a.get()), 0);
    EXPECT_EQ(loop.GetChildIndex(b.get()), -1);

    Leaf leaf("leaf");
    leaf.AddChild(a);
    EXPECT_EQ(leaf.GetChildCount(), 0);

    // GetChild gives null both for a child of another type and for an index outside the children,
    // negative ones included.
    EXPECT_EQ(loop.GetChild<Leaf>(0), a.get());
    EXPECT_EQ(loop.GetChild<BTPrioritizedSelector>(0), nullptr);
    EXPECT_EQ(loop.GetChild<Leaf>(1), nullptr);
    EXPECT_EQ(loop.GetChild<Leaf>(-1), nullptr);
}

TEST(BTNodeTest, TwoAgentsSharingOneTreeKeepTheirOwnState)
{
    BTPrioritizedSelector root;
    auto a = GuardedLeaf("A");
    root.AddChild(a).AddChild(std::make_shared<Leaf>("B"));

    // Only the first agent has the flag and a running result. The second fails A's guard and falls
    // through to B, which has no precondition and so logs no question, and finishes by default.
    Agent first;
    Agent second;
    first.flags["A"] = true;
    first.results["A"] = BTRunningStatus::EXECUTING;

    EXPECT_EQ(Tick(root, first), BTRunningStatus::EXECUTING);
    EXPECT_EQ(first.TakeLog(), (Log{"?A", "A.enter", "A.execute"}));
    EXPECT_EQ(Tick(root, second), BTRunningStatus::FINISHED);
    EXPECT_EQ(second.TakeLog(), (Log{"?A", "B.enter", "B.execute", "B.exit"}));

    // The first agent's leaf is still running: no second enter.
    EXPECT_EQ(Tick(root, first), BTRunningStatus::EXECUTING);
    EXPECT_EQ(first.TakeLog(), (Log{"?A", "A.execute"}));
    // The selector remembers its choice per agent: index 0 while A is still running, -1 once the
    // second agent's child has finished.
    EXPECT_EQ(root.GetContext<SelectorContext>(first).lastSelectedIndex, 0);
    EXPECT_EQ(root.GetContext<SelectorContext>(second).lastSelectedIndex, -1);

    // User data belongs to one node and one agent together. An integer starts at 0, and asking for
    // the stored integer as a string throws.
    a->GetUserContexData<std::int32_t>(first) = 7;
    EXPECT_EQ(a->GetUserContexData<std::int32_t>(second), 0);
    EXPECT_EQ(a->GetUserContexData<std::int32_t>(first), 7);
    EXPECT_THROW(a->GetUserContexData<std::string>(first), InvalidCastError);

    // The same steps give the same trace; the other agent's differs.
    Agent replay;
    // The replay needs two ticks and the same user value to match the first agent. Its untaken log
    // does not matter, as the log is not traced.
    replay.flags["A"] = true;
    replay.results["A"] = BTRunningStatus::EXECUTING;
    Tick(root, replay);
    Tick(root, replay);
    a->GetUserContexData<std::int32_t>(replay) = 7;
    EXPECT_EQ(TraceOf(replay), TraceOf(first));
    EXPECT_NE(TraceOf(second), TraceOf(first));
}

TEST(BTNodeTest, ASwitchExitsTheOldChildBeforeEnteringTheNewOne)
{
    BTPrioritizedSelector root;
    root.AddChild(GuardedLeaf("A")).AddChild(GuardedLeaf("B"));
    Agent agent;
    agent.flags["A"] = true;
    agent.results["A"] = BTRunningStatus::EXECUTING;
    agent.results["B"] = BTRunningStatus::EXECUTING;
    Tick(root, agent);
    // Drops the log of the first tick, in which A was entered, so that the next check shows the
    // switch alone.
    agent.TakeLog();

    agent.flags["A"] = false;
    agent.flags["B"] = true;
    EXPECT_EQ(Tick(root, agent), BTRunningStatus::EXECUTING);
    // Both guards are asked before any hook runs. B logs no exit because its result keeps it
    // executing.
    EXPECT_EQ(agent.TakeLog(), (Log{"?A", "?B", "A.exit", "B.enter", "B.execute"}));
}

TEST(BTNodeTest, AFailedRootEvaluationExitsTheRunningLeaf)
{
    BTPrioritizedSelector root;
    root.AddChild(GuardedLeaf("A"));
    Agent agent;
    agent.flags["A"] = true;
    agent.results["A"] = BTRunningStatus::EXECUTING;
    Tick(root, agent);
    agent.TakeLog();

    // With its only guard false the root cannot be evaluated, so Tick takes the transition path.
    // That call is what lets the running leaf exit and sets the selected index back to -1.
    agent.flags["A"] = false;
    EXPECT_EQ(Tick(root, agent), std::nullopt);
    EXPECT_EQ(agent.TakeLog(), (Log{"?A", "A.exit"}));
    EXPECT_EQ(root.GetContext<SelectorContext>(agent).lastSelectedIndex, -1);

    // A fresh enter shows that the transition left no running state behind in the leaf.
    agent.flags["A"] = true;
    Tick(root, agent);
    EXPECT_EQ(agent.TakeLog(), (Log{"?A", "A.enter", "A.execute"}));
}

TEST(BTNodeTest, ALeafThatFinishesEntersExecutesAndExitsInOneUpdate)
{
    Leaf leaf("L");
    Agent agent;
    // The second round would lack its enter if finishing did not reset the leaf.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Tick(leaf, agent), BTRunningStatus::FINISHED);
        EXPECT_EQ(agent.TakeLog(), (Log{"L.enter", "L.execute", "L.exit"}));
    }
    // An error status finishes it the same way.
    agent.results["L"] = -3;
    EXPECT_EQ(Tick(leaf, agent), -3);
    EXPECT_EQ(agent.TakeLog(), (Log{"L.enter", "L.execute", "L.exit"}));
}

TEST(BTNodeTest, AFalsePreconditionSkipsTheNodesOwnEvaluation)
{
    BTPrioritizedSelector root;
    root.AddChild(GuardedLeaf("A"));
    root.SetPrecondition(BTTest::MakeFlag("root"));
    Agent agent;
    // A's own guard is true, so the false result can come only from the root's precondition, and
    // the missing "?A" shows that the children were not asked.
    agent.flags["A"] = true;
    EXPECT_FALSE(root.Evaluate(agent));
    EXPECT_EQ(agent.TakeLog(), (Log{"?root"}));

    agent.flags["root"] = true;
    EXPECT_TRUE(root.Evaluate(agent));
    EXPECT_EQ(agent.TakeLog(), (Log{"?root", "?A"}));

    // Setting a precondition replaces the former one: the "root" flag is still true, yet it is no
    // longer asked and the log stays empty.
    root.SetPrecondition(std::make_shared<BT::BTPreconditionFALSE>());
    EXPECT_FALSE(root.Evaluate(agent));
    EXPECT_EQ(agent.TakeLog(), Log{});
}

} // namespace
