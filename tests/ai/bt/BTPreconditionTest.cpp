/*
 * Checks the logical preconditions by their result and by which operands they ask. The operands
 * are flags that log a question whenever they are read, so the agent's log shows both the order of
 * evaluation and where it stopped. A table covers the operators, and a second test covers the
 * constants, nesting and the operand limits.
 */
#include "BTTestSupport.h"

#include "ai/bt/BTPreconditionAND.h"
#include "ai/bt/BTPreconditionFALSE.h"
#include "ai/bt/BTPreconditionNOT.h"
#include "ai/bt/BTPreconditionOR.h"
#include "ai/bt/BTPreconditionTRUE.h"
#include "ai/bt/BTPreconditionXOR.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using BT::BTPrecondition;
using BTTest::Agent;
using BTTest::MakeFlag;
using Log = std::vector<std::string>;
using Make = std::function<std::shared_ptr<BTPrecondition>()>;

// Gives a factory and not an object, so that a case builds its own operator with fresh flags. The
// operand order is fixed as x, then y, which the expected logs rely on.
template <typename Op>
Make Binary()
{
    return [] { return std::make_shared<Op>(MakeFlag("x"), MakeFlag("y")); };
}

// One row of the truth table. The asked field is the exact log, so an operand missing from it must
// not have been read. NOT has no second operand, and its y value is not used.
struct OperandCase {
    const char* name;
    Make make;
    bool x;
    bool y;
    bool expected;
    Log asked;
};

TEST(BTPreconditionTest, OperandsAreAskedInOrderAndOnlyWhenNeeded)
{
    const Make notX = [] { return std::make_shared<BT::BTPreconditionNOT>(MakeFlag("x")); };
    // AND stops at a false x and OR at a true x, so those rows expect "?x" alone. XOR cannot be
    // decided by one operand and asks both in its four rows.
    const OperandCase cases[] = {
        {"NOT", notX, true, false, false, {"?x"}},
        {"NOT", notX, false, false, true, {"?x"}},
        {"AND", Binary<BT::BTPreconditionAND>(), false, true, false, {"?x"}},
        {"AND", Binary<BT::BTPreconditionAND>(), true, false, false, {"?x", "?y"}},
        {"AND", Binary<BT::BTPreconditionAND>(), true, true, true, {"?x", "?y"}},
        {"OR", Binary<BT::BTPreconditionOR>(), true, false, true, {"?x"}},
        {"OR", Binary<BT::BTPreconditionOR>(), false, true, true, {"?x", "?y"}},
        {"OR", Binary<BT::BTPreconditionOR>(), false, false, false, {"?x", "?y"}},
        {"XOR", Binary<BT::BTPreconditionXOR>(), true, true, false, {"?x", "?y"}},
        {"XOR", Binary<BT::BTPreconditionXOR>(), false, true, true, {"?x", "?y"}},
        {"XOR", Binary<BT::BTPreconditionXOR>(), true, false, true, {"?x", "?y"}},
        {"XOR", Binary<BT::BTPreconditionXOR>(), false, false, false, {"?x", "?y"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " x=" + std::to_string(c.x) + " y=" + std::to_string(c.y));
        // A new agent per case keeps the log from carrying over into the next comparison.
        Agent agent;
        agent.flags["x"] = c.x;
        agent.flags["y"] = c.y;
        EXPECT_EQ(c.make()->IsTrue(agent), c.expected);
        EXPECT_EQ(agent.log, c.asked);
    }
}

TEST(BTPreconditionTest, ConstantsNestingAndFixedOperandCounts)
{
    Agent agent;
    auto nested = std::make_shared<BT::BTPreconditionAND>(
        std::make_shared<BT::BTPreconditionTRUE>(),
        std::make_shared<BT::BTPreconditionNOT>(std::make_shared<BT::BTPreconditionFALSE>()));
    EXPECT_TRUE(nested->IsTrue(agent));

    // A third operand is dropped. Had it been taken, the FALSE would turn the AND false, so the
    // check that it is still true proves more than the count does.
    nested->AddChild(std::make_shared<BT::BTPreconditionFALSE>());
    EXPECT_EQ(nested->GetChildCount(), 2);
    EXPECT_TRUE(nested->IsTrue(agent));
    BT::BTPreconditionTRUE leaf;
    leaf.AddChild(std::make_shared<BT::BTPreconditionFALSE>());
    EXPECT_EQ(leaf.GetChildCount(), 0);

    // A null operand is refused on construction, in either place, and not first when the condition
    // is asked.
    EXPECT_THROW(BT::BTPreconditionNOT(nullptr), std::invalid_argument);
    EXPECT_THROW(BT::BTPreconditionOR(MakeFlag("x"), nullptr), std::invalid_argument);
}

} // namespace
