/*
 * Checks the quad tree broad phase against the dynamic tree, used as a reference, and then the
 * quad tree alone on small layouts. BroadPhasePair feeds the same boxes and moves to both
 * structures and translates their proxy ids back to shared box numbers, so that answers can be
 * compared directly. The random test alternates queries, pair updates and moves, because pairs
 * depend on the moves made before them. The direct tree tests keep their elements in a vector that
 * must outlive the tree's use of them.
 */
#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "physics/Collision/DynamicTreeBroadPhase.h"
#include "physics/Collision/QuadTreeBroadPhase.h"

namespace {

using KestrowPhysics::Collision::AABB;
using KestrowPhysics::Collision::DynamicTreeBroadPhase;
using KestrowPhysics::Collision::Element;
using KestrowPhysics::Collision::IBroadPhase;
using KestrowPhysics::Collision::QuadTree;
using KestrowPhysics::Collision::QuadTreeBroadPhase;
using KestrowPhysics::Dynamics::FixtureProxy;

// Takes the lower left corner and the full width and height, not a centre and half sizes.
AABB Box(double x, double y, double w, double h)
{
    return AABB(DVector2(DFloat(x), DFloat(y)), DVector2(DFloat(x + w), DFloat(y + h)));
}

// The same boxes in both broad phases; a box is known by its number, kept
// in the proxy's child index.
class BroadPhasePair {
public:
    // The quad tree needs a span to divide, here -100 to 100 on both axes. The dynamic tree takes
    // none.
    BroadPhasePair() : quad(Box(-100, -100, 200, 200)) {}

    void Add(const AABB& box)
    {
        FixtureProxy proxy;
        proxy.AABB = box;
        // The size is read before the new id is pushed, so the first box is number 0. Both id
        // lists grow together, which lets one number index either of them.
        proxy.ChildIndex = static_cast<int>(quadIds.size());
        FixtureProxy copy = proxy;
        quadIds.push_back(quad.AddProxy(proxy));
        treeIds.push_back(tree.AddProxy(copy));
    }
    void Move(int number, const AABB& box, const DVector2& displacement)
    {
        // The two structures hand out ids independently, so a box number must be looked up in each
        // list and an id from one must not be passed to the other.
        quad.MoveProxy(quadIds[static_cast<std::size_t>(number)], box, displacement);
        tree.MoveProxy(treeIds[static_cast<std::size_t>(number)], box, displacement);
    }
    static std::set<int> Query(IBroadPhase& phase, const AABB& box)
    {
        // A set drops the visiting order, which differs between the structures, but would also
        // hide a proxy reported twice.
        std::set<int> found;
        phase.Query(
            [&](int proxyId) {
                found.insert(phase.GetProxy(proxyId).ChildIndex);
                // Returning true asks for the next hit; stopping early would make the result
                // depend on visiting order.
                return true;
            },
            box);
        return found;
    }
    static std::vector<std::pair<int, int>> Pairs(IBroadPhase& phase)
    {
        // A vector keeps repeated pairs so that the caller can detect them. The smaller number
        // goes first, making (a, b) and (b, a) the same pair.
        std::vector<std::pair<int, int>> pairs;
        phase.UpdatePairs([&pairs](FixtureProxy& a, FixtureProxy& b) {
            pairs.emplace_back(std::min(a.ChildIndex, b.ChildIndex), std::max(a.ChildIndex, b.ChildIndex));
        });
        return pairs;
    }

    QuadTreeBroadPhase quad;
    DynamicTreeBroadPhase tree;
    std::vector<int> quadIds;
    std::vector<int> treeIds;
};

AABB RandomBox(std::mt19937& random, double limit)
{
    // The limit applies to the lower left corner. With a limit of 105 and a size of up to 12, a
    // box can reach 117.
    std::uniform_real_distribution<double> at(-limit, limit);
    std::uniform_real_distribution<double> size(0.1, 12.0);
    return Box(at(random), at(random), size(random), size(random));
}

std::set<std::pair<int, int>> AsSet(const std::vector<std::pair<int, int>>& pairs)
{
    return {pairs.begin(), pairs.end()};
}

TEST(QuadTreeBroadPhaseTest, QueriesAndPairsAgreeWithTheDynamicTree)
{
    // The fixed seed lets a failing round and query be reproduced.
    std::mt19937 random(20240611);
    BroadPhasePair phases;
    // Some boxes reach beyond the quad tree's span.
    for (int i = 0; i < 300; ++i)
        phases.Add(RandomBox(random, 105));

    for (int round = 0; round < 3; ++round) {
        for (int q = 0; q < 100; ++q) {
            AABB query = RandomBox(random, 110);
            ASSERT_EQ(BroadPhasePair::Query(phases.quad, query), BroadPhasePair::Query(phases.tree, query))
                << "round " << round << ", query " << q;
        }
        std::vector<std::pair<int, int>> quadPairs = BroadPhasePair::Pairs(phases.quad);
        std::vector<std::pair<int, int>> treePairs = BroadPhasePair::Pairs(phases.tree);
        EXPECT_FALSE(quadPairs.empty());
        // Order may differ between the structures, so the pairs are compared as sets. The size
        // check after it is what catches a pair that the quad tree reports twice.
        EXPECT_EQ(AsSet(quadPairs), AsSet(treePairs)) << "round " << round;
        EXPECT_EQ(quadPairs.size(), AsSet(quadPairs).size()) << "each pair once";

        // Move a third of the boxes, some of them far.
        std::uniform_real_distribution<double> step(-8.0, 8.0);
        for (int i = 0; i < 300; i += 3) {
            DVector2 d(DFloat(step(random)), DFloat(step(random)));
            AABB fat;
            // The new position starts from the dynamic tree's stored box, and both structures then
            // receive that same box. A nonzero shift always pushes it partly outside the stored
            // box, so the dynamic tree can't treat the move as already covered.
            phases.tree.GetFatAABB(phases.treeIds[static_cast<std::size_t>(i)], fat);
            AABB moved(fat.LowerBound + d, fat.UpperBound + d);
            phases.Move(i, moved, d);
        }
    }
}

TEST(QuadTreeBroadPhaseTest, RemovedProxiesLeaveQueriesAndTheRegister)
{
    BroadPhasePair phases;
    phases.Add(Box(0, 0, 1, 1));
    // The two boxes share the square from 0.5 to 1, so they would form a pair if both were still
    // present.
    phases.Add(Box(0.5, 0.5, 1, 1));
    EXPECT_EQ(phases.quad.ProxyCount(), 2);
    phases.quad.RemoveProxy(phases.quadIds[0]);
    EXPECT_EQ(phases.quad.ProxyCount(), 1);
    EXPECT_EQ(BroadPhasePair::Query(phases.quad, Box(-1, -1, 4, 4)), std::set<int>{1});
    // The removed proxy's move is forgotten with it.
    EXPECT_TRUE(BroadPhasePair::Pairs(phases.quad).empty());
    EXPECT_THROW(phases.quad.GetProxy(phases.quadIds[0]), std::out_of_range);
}

TEST(QuadTreeTest, SplitsAfterMaxBucketAndKeepsStraddlingBoxesInTheNode)
{
    QuadTree<int> tree(Box(-8, -8, 16, 16), 2, 3);
    // The tree is given pointers into this vector, so it must not grow or be reordered after the
    // first AddNode.
    std::vector<Element<int>> elements = {
        {1, Box(1, 1, 1, 1)},   // first quarter (upper right)
        {2, Box(-3, 2, 1, 1)},  // second (upper left)
        {3, Box(-3, -3, 1, 1)}, // third (lower left): the split happens here
        {4, Box(-1, -1, 2, 2)}, // across the centre
        {5, Box(20, 20, 1, 1)}, // outside the span
    };
    for (Element<int>& e : elements)
        tree.AddNode(&e);
    // This has to stop the test on failure, because the lines below dereference SubTrees.
    ASSERT_TRUE(tree.IsPartitioned());
    EXPECT_EQ(elements[0].Parent, (*tree.SubTrees)[0].get());
    EXPECT_EQ(elements[1].Parent, (*tree.SubTrees)[1].get());
    EXPECT_EQ(elements[2].Parent, (*tree.SubTrees)[2].get());
    // A box that fits wholly into no quarter stays in the node itself, whether it crosses the
    // centre or lies outside the span. Each search of this node must therefore test its own
    // elements too.
    EXPECT_EQ(elements[3].Parent, &tree);
    EXPECT_EQ(elements[4].Parent, &tree);

    std::vector<int> hits;
    tree.QueryAABB(
        [&hits](Element<int>* e) {
            hits.push_back(e->Value);
            return true;
        },
        Box(0.5, 0.5, 1, 1));
    std::sort(hits.begin(), hits.end());
    // The search covers 0.5 to 1.5 on both axes, meeting box 1 from 1 upward and box 4 up to 1.
    // Sorting removes the dependence on visiting order.
    EXPECT_EQ(hits, (std::vector<int>{1, 4}));

    // A box beyond the span is still found by a search beyond the span.
    hits.clear();
    tree.QueryAABB(
        [&hits](Element<int>* e) {
            hits.push_back(e->Value);
            return true;
        },
        Box(19, 19, 3, 3));
    EXPECT_EQ(hits, std::vector<int>{5});

    tree.RemoveNode(&elements[3]);
    std::vector<Element<int>*> all;
    tree.GetAllNodesR(all);
    EXPECT_EQ(all.size(), 4u);
    // Four elements remain, still more than the bucket of two, so rebuilding has to split the root
    // again.
    tree.Reconstruct();
    EXPECT_TRUE(tree.IsPartitioned());
}

TEST(QuadTreeTest, RayCastOffersTheBoxesTheSegmentCrosses)
{
    QuadTree<int> tree(Box(-8, -8, 16, 16), 1, 4);
    // The segment runs along y = 0 from x = 0 to 7. Box 1 spans it, box 2 lies above it at y = 3
    // to 4, and box 3 lies behind the start. With a bucket of one the tree splits, so the cast
    // must also descend into quarters.
    std::vector<Element<int>> elements = {{1, Box(2, -1, 1, 2)}, {2, Box(5, 3, 1, 1)}, {3, Box(-6, -1, 1, 2)}};
    for (Element<int>& e : elements)
        tree.AddNode(&e);
    KestrowPhysics::Collision::RayCastInput input;
    input.Point1 = DVector2(0, 0);
    input.Point2 = DVector2(7, 0);
    input.MaxFraction = DFloat(1);
    std::vector<int> offered;
    tree.RayCast(
        [&offered](const KestrowPhysics::Collision::RayCastInput&, Element<int>* e) {
            offered.push_back(e->Value);
            return DFloat(-1);
        },
        input);
    EXPECT_EQ(offered, std::vector<int>{1});
}

} // namespace
