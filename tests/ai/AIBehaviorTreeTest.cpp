// The bots' shared tree: which move each target direction selects, and two
// agents running the one tree apart.
#include "ai/AIBehaviorTree.h"
#include "ai/AIEntityWorkingData.h"
#include "ai/bt/BTPrioritizedSelector.h"

#include <gtest/gtest.h>

namespace {

// The child the root selected for this agent (0 RightUp .. 6 Idle).
int Selected(AIEntityWorkingData& data)
{
    BT::BTNode& root = AIBehaviorTree::Creat();
    EXPECT_TRUE(root.Evaluate(data));
    root.Update(data);
    return root.GetContext<BT::BTPrioritizedSelector::BTPrioritizedSelectorContext>(data).lastSelectedIndex;
}

enum Move { RightUp = 0, LeftUp, RightDown, LeftDown, Right, Left, Idle };

struct Case {
    int dx;
    int dy;
    Move move;
};

TEST(AIBehaviorTreeTest, TheTargetDirectionSelectsTheMove)
{
    const Case cases[] = {
        {50, -50, RightUp}, // less than 100 lower: up is held
        {-50, -50, LeftUp},
        {10, 200, RightUp}, // above
        {1, -99, RightUp},  //
        {1, -100, Right},   // exactly 100 lower: no longer up; n.x about 0.01
        // From 100 units lower on, the dives by n.x (raw; the bounds are raw
        // 19660 and 45875). The square root takes eight Newton steps from
        // (v + 1) / 2, which fall short for far targets: n.x comes out
        // smaller than the true cosine there.
        {100, -100, Right}, // 46200
        {-100, -100, Left},
        {200, -100, Right},    // 57400
        {60, -100, RightDown}, // 33660
        {-60, -100, LeftDown},
        {300, -300, RightDown}, // 38700 (length 507.67 for 424.26)
        {-300, -300, LeftDown},
        {1000, -100, RightDown}, // 30000 (length 2140.44)
        {100, -300, Right},      // 19100: below 0.3
        {-100, -300, Left},
        {10, -500, Right}, // 1010
        {-10, -500, Left},
        {0, -1000, Idle}, // straight below
        {0, 500, Idle},   // straight above
        {0, 0, Idle},
    };
    for (const Case& c : cases) {
        AIEntityWorkingData data;
        data.from = DVector2(1000, 2000);
        data.to = data.from + DVector2(c.dx, c.dy);
        EXPECT_EQ(Selected(data), c.move) << c.dx << ", " << c.dy;
    }
}

TEST(AIBehaviorTreeTest, TheDiagonalBoundsAreTheSinglePrecisionValues)
{
    // 0.3f and 0.7f as DFloat have raw 19660 and 45875.
    EXPECT_EQ(DFloat(0.3f).GetRaw(), 19660);
    EXPECT_EQ(DFloat(0.7f).GetRaw(), 45875);
}

TEST(AIBehaviorTreeTest, TwoAgentsShareTheTreeWithTheirOwnState)
{
    BT::BTNode& root = AIBehaviorTree::Creat();
    EXPECT_EQ(&root, &AIBehaviorTree::Creat());
    AIEntityWorkingData a;
    AIEntityWorkingData b;
    a.to = DVector2(100, 0);
    b.to = DVector2(100, 0);
    EXPECT_EQ(Selected(a), RightUp);
    EXPECT_EQ(Selected(b), RightUp);
    b.to = DVector2(-100, 0);
    EXPECT_EQ(Selected(b), LeftUp);
    EXPECT_EQ(Selected(a), RightUp);
}

} // namespace
