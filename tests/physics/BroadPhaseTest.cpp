#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "PhysicsTestUtil.h"
#include "core/Errors.h"
#include "physics/Collision/DynamicTree.h"
#include "physics/Collision/DynamicTreeBroadPhase.h"
#include "physics/Collision/ProxyPairSet.h"
#include "physics/Collision/Sorter.h"

namespace PhysicsTest {
namespace {

using Collision::AABB;
using Collision::DynamicTree;
using Collision::DynamicTreeBroadPhase;

AABB Box01(double x, double y) { return AABB(V(x, y), V(x + 1, y + 1)); }

// Adds a proxy whose stored record carries its child index as a tag.
int Add(DynamicTreeBroadPhase& bp, const AABB& aabb, int tag)
{
    FixtureProxy proxy;
    proxy.AABB = aabb;
    proxy.ChildIndex = tag;
    return bp.AddProxy(proxy);
}

std::vector<std::pair<int, int>> Pairs(DynamicTreeBroadPhase& bp)
{
    std::vector<std::pair<int, int>> pairs;
    bp.UpdatePairs([&](FixtureProxy& a, FixtureProxy& b) { pairs.emplace_back(a.ChildIndex, b.ChildIndex); });
    return pairs;
}

TEST(DynamicTree, IdsAndHeightsOfTheFirstProxies)
{
    DynamicTree<int> tree;
    EXPECT_EQ(tree.GetHeight(), 0);
    int a = tree.AddProxy(Box01(0, 0), 1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(tree.Root(), 0);
    EXPECT_EQ(tree.GetHeight(), 0);
    int b = tree.AddProxy(Box01(5, 0), 2);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(tree.Root(), 2);
    EXPECT_EQ(tree.GetHeight(), 1);
    EXPECT_EQ(tree.Node(2).Child1, 0);
    EXPECT_EQ(tree.Node(2).Child2, 1);
    EXPECT_THROW(tree.TreeHeight(), NotImplementedError);

    // Removing a leaf frees its parent, then the leaf: the leaf's id is
    // handed out first again, then the parent's.
    tree.RemoveProxy(a);
    EXPECT_EQ(tree.Root(), 1);
    EXPECT_EQ(tree.AddProxy(Box01(9, 0), 3), 0);
    EXPECT_EQ(tree.Root(), 2);
}

// The descent stops only when the new parent is cheaper than the first
// child and the first child is cheaper than the second; otherwise it goes on
// into the cheaper child (the second on ties). A far leaf is therefore paired
// with the nearer leaf, not with the root (which would have left the root's
// two children together under a new root 4). The root then trades its near
// child for the far leaf, which shrinks the box of node 4 to the near pair.
TEST(DynamicTree, InsertionStopRuleComparesTheChildCostsWithEachOther)
{
    DynamicTree<int> tree;
    tree.AddProxy(Box01(0, 0), 0);  // id 0
    tree.AddProxy(Box01(10, 0), 1); // id 1, root 2
    int far = tree.AddProxy(Box01(100, 0), 2);
    EXPECT_EQ(far, 3);
    EXPECT_EQ(tree.Root(), 2);
    EXPECT_EQ(tree.Node(2).Child1, 3);
    EXPECT_EQ(tree.Node(2).Child2, 4);
    EXPECT_EQ(tree.Node(4).Child1, 1);
    EXPECT_EQ(tree.Node(4).Child2, 0);
    EXPECT_EQ(tree.GetHeight(), 2);
    EXPECT_TRUE(tree.Validate());
}

// Which id a new proxy gets follows from the order of additions and
// removals alone, whatever shape insertions, moves and rotations gave the
// tree: a model of the pool that knows nothing of the shape (a removal frees
// the leaf's parent, then the leaf; an addition takes a leaf id, then an
// inner node; the pool doubles when it runs out) hands out the same ids.
TEST(DynamicTree, ProxyIdsDependOnlyOnTheOrderOfAdditionsAndRemovals)
{
    DynamicTree<int> tree;
    constexpr int kInner = -2; // a freed inner node, whichever it was
    std::vector<int> freeStack;
    int capacity = 16;
    for (int i = capacity - 1; i >= 0; --i)
        freeStack.push_back(i);
    auto take = [&] {
        if (freeStack.empty()) {
            for (int i = 2 * capacity - 1; i >= capacity; --i)
                freeStack.push_back(i);
            capacity *= 2;
        }
        int id = freeStack.back();
        freeStack.pop_back();
        return id;
    };

    std::vector<int> live;
    std::uint64_t state = 5;
    auto next = [&state](int range) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(range));
    };
    auto box = [&next] { return Box01(next(400) * 0.25, next(400) * 0.25); };
    for (int round = 0; round < 6000; ++round) {
        int op = next(10);
        if (live.empty() || op < 4) {
            int expected = take();
            ASSERT_NE(expected, kInner);
            if (!live.empty())
                take(); // the new parent
            int id = tree.AddProxy(box(), round);
            ASSERT_EQ(id, expected) << "round " << round;
            live.push_back(id);
        } else if (op < 7) {
            std::size_t at = static_cast<std::size_t>(next(static_cast<int>(live.size())));
            int id = live[at];
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(at));
            tree.RemoveProxy(id);
            if (!live.empty())
                freeStack.push_back(kInner);
            freeStack.push_back(id);
        } else {
            int id = live[static_cast<std::size_t>(next(static_cast<int>(live.size())))];
            tree.MoveProxy(id, box(), V(next(5) - 2, next(5) - 2));
        }
    }
    EXPECT_TRUE(tree.Validate());
    EXPECT_EQ(tree.NodeCapacity(), capacity);
}

TEST(DynamicTree, FatBoxGrowsByTheMarginAndStretchesAlongTheMove)
{
    DynamicTree<int> tree;
    int id = tree.AddProxy(Box01(0, 0), 0);
    const std::int64_t m = 39318;
    EXPECT_EQ(tree.Node(id).AABB.LowerBound, RawDVector2(-m, -m));
    EXPECT_EQ(tree.Node(id).AABB.UpperBound, RawDVector2(65536 + m, 65536 + m));

    // Within the fat box: nothing changes.
    EXPECT_FALSE(tree.MoveProxy(id, AABB(RawDVector2(100, 100), RawDVector2(65636, 65636)), V(0, 0)));

    // Moved by (+1, -1): fattened on all sides, upper x and lower y stretched by 2.
    EXPECT_TRUE(tree.MoveProxy(id, Box01(1, -1), V(1, -1)));
    EXPECT_EQ(tree.Node(id).AABB.LowerBound, RawDVector2(65536 - m, -65536 - m - 131072));
    EXPECT_EQ(tree.Node(id).AABB.UpperBound, RawDVector2(131072 + m + 131072, 0 + m));
}

TEST(DynamicTree, StaysValidUnderChurn)
{
    DynamicTree<int> tree;
    std::vector<int> ids;
    for (int i = 0; i < 200; ++i)
        ids.push_back(tree.AddProxy(Box01(i % 20 * 1.5, i / 20 * 1.5), i));
    EXPECT_TRUE(tree.Validate());
    for (int i = 0; i < 200; i += 3)
        tree.MoveProxy(ids[i], Box01(i % 20 * 1.5 + 3, i / 20 * 1.5), V(3, 0));
    for (int i = 1; i < 200; i += 4)
        tree.RemoveProxy(ids[i]);
    EXPECT_TRUE(tree.Validate());
    EXPECT_EQ(tree.CountLeaves(tree.Root()), 150);
    tree.RebuildBottomUp();
    EXPECT_TRUE(tree.Validate());
    EXPECT_EQ(tree.CountLeaves(tree.Root()), 150);
}

// Boxes that give the descent and the rotations no choice (all equal, or
// each containing the last) would stack into a chain; balancing by height
// once two children differ by more than MaxImbalance levels keeps the tree
// shallow.
TEST(DynamicTree, EqualAndNestedBoxesKeepTheTreeShallow)
{
    struct Case {
        const char* name;
        AABB (*box)(int i);
    };
    const Case cases[] = {
        {"equal", [](int) { return Box01(0, 0); }},
        {"nested", [](int i) { return AABB(V(0, 0), V(1 + i, 1 + i)); }},
        {"in a row", [](int i) { return Box01(i, 0); }},
    };
    for (const Case& c : cases) {
        DynamicTree<int> tree;
        for (int i = 0; i < 4000; ++i)
            tree.AddProxy(c.box(i), i);
        EXPECT_TRUE(tree.Validate()) << c.name;
        // 2 log2(4000) + MaxImbalance
        EXPECT_LE(tree.GetHeight(), 32) << c.name;
    }
}

// Running many queries side by side finds, for each box, the leaves that
// Query finds for it alone.
TEST(DynamicTree, QueriesSideBySideFindWhatEachQueryFinds)
{
    DynamicTree<int> tree;
    std::uint64_t state = 11;
    auto next = [&state](int range) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(range));
    };
    for (int i = 0; i < 300; ++i)
        tree.AddProxy(Box01(next(200) * 0.1, next(200) * 0.1), i);
    std::vector<AABB> boxes;
    for (int i = 0; i < 37; ++i)
        boxes.push_back(AABB(V(next(200) * 0.1, next(200) * 0.1), V(next(40) * 0.1 + 20, next(40) * 0.1 + 20)));
    boxes.push_back(Box01(-50, -50)); // meets nothing

    std::vector<std::set<int>> together(boxes.size());
    tree.QueryEach(
        boxes.size(), [&](std::size_t i) { return boxes[i]; },
        [&](std::size_t i, int proxyId) { EXPECT_TRUE(together[i].insert(proxyId).second); });
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        std::set<int> alone;
        tree.Query(
            [&](int proxyId) {
                alone.insert(proxyId);
                return true;
            },
            boxes[i]);
        EXPECT_EQ(together[i], alone) << "box " << i;
    }
    EXPECT_TRUE(together.back().empty());
}

TEST(DynamicTreeBroadPhase, ReportsEachPairOnceInAscendingOrder)
{
    DynamicTreeBroadPhase bp;
    int a = Add(bp, Box01(0, 0), 0);
    int b = Add(bp, Box01(0.5, 0), 1);
    int c = Add(bp, Box01(0.2, 0.5), 2);
    ASSERT_LT(a, b);
    ASSERT_LT(b, c);
    EXPECT_EQ(Pairs(bp), (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 2}}));

    // Whatever the order of the move buffer, the order of the report is fixed.
    bp.TouchProxy(c);
    bp.TouchProxy(a);
    bp.TouchProxy(b);
    EXPECT_EQ(Pairs(bp), (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 2}}));

    // Nothing moved: nothing reported.
    EXPECT_TRUE(Pairs(bp).empty());
}

TEST(DynamicTreeBroadPhase, TwoMovedProxiesArePairedOnceSmallerIdFirst)
{
    DynamicTreeBroadPhase bp;
    Add(bp, Box01(10, 10), 7);
    Add(bp, Box01(10.5, 10), 3);
    std::vector<std::pair<int, int>> seen;
    bp.UpdatePairs([&](FixtureProxy& x, FixtureProxy& y) { seen.emplace_back(x.ChildIndex, y.ChildIndex); });
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{7, 3}}));
}

// Rounds in which some proxies move (a few of them buffered twice) among
// proxies that stay, against every pair of fat boxes compared directly: each
// pair with a moved member is reported once, in ascending order of ids.
TEST(DynamicTreeBroadPhase, MovedAndRestingProxiesArePairedLikeADirectSearch)
{
    DynamicTreeBroadPhase bp;
    std::vector<int> ids;
    std::uint64_t state = 7;
    auto next = [&state](int range) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(range));
    };
    for (int i = 0; i < 60; ++i)
        ids.push_back(Add(bp, Box01(next(120) * 0.1, next(120) * 0.1), i));
    Pairs(bp);

    for (int round = 0; round < 20; ++round) {
        std::set<int> moved;
        for (int k = 0; k < 12; ++k) {
            int i = next(60);
            if (k % 3 == 0) {
                DVector2 to = V(next(120) * 0.1, next(120) * 0.1);
                AABB now;
                bp.GetFatAABB(ids[static_cast<std::size_t>(i)], now);
                bp.MoveProxy(ids[static_cast<std::size_t>(i)], AABB(to, to + V(1, 1)), to - now.LowerBound);
            } else {
                bp.TouchProxy(ids[static_cast<std::size_t>(i)]);
            }
        }
        for (int id : bp.MoveBuffer())
            moved.insert(id);

        std::vector<std::pair<int, int>> expected;
        for (int a : ids) {
            for (int b : ids) {
                if (a >= b || (moved.count(a) == 0 && moved.count(b) == 0))
                    continue;
                AABB boxA, boxB;
                bp.GetFatAABB(a, boxA);
                bp.GetFatAABB(b, boxB);
                if (AABB::TestOverlap(boxA, boxB))
                    expected.emplace_back(a, b);
            }
        }
        std::sort(expected.begin(), expected.end());
        std::vector<std::pair<int, int>> reported;
        bp.UpdatePairs([&](FixtureProxy& x, FixtureProxy& y) {
            reported.emplace_back(ids[static_cast<std::size_t>(x.ChildIndex)],
                                  ids[static_cast<std::size_t>(y.ChildIndex)]);
        });
        EXPECT_EQ(reported, expected) << "round " << round;
    }
}

TEST(DynamicTreeBroadPhase, MoveWithinTheFatBoxAndRemovedProxiesReportNothing)
{
    DynamicTreeBroadPhase bp;
    int a = Add(bp, Box01(0, 0), 0);
    int b = Add(bp, Box01(0.5, 0), 1);
    Pairs(bp);

    bp.MoveProxy(a, AABB(V(0.1, 0), V(1.1, 1)), V(0.1, 0));
    EXPECT_TRUE(bp.MoveBuffer().empty());
    EXPECT_TRUE(Pairs(bp).empty());

    bp.MoveProxy(b, Box01(3, 0), V(2.5, 0));
    EXPECT_EQ(bp.MoveBuffer().size(), 1u);
    bp.RemoveProxy(b);
    EXPECT_EQ(bp.MoveBuffer()[0], -1);
    EXPECT_TRUE(Pairs(bp).empty());
    EXPECT_EQ(bp.ProxyCount(), 1);
}

struct Tagged {
    int value;
    int tag;
    int CompareTo(const Tagged& other) const { return value < other.value ? -1 : (value > other.value ? 1 : 0); }
};

// Random inserts and erases, with ids from a small range so that runs of
// neighbouring slots form and wrap, against an ordered set; the table grows
// several times on the way.
TEST(ProxyPairSet, AgreesWithAnOrderedSetUnderChurn)
{
    Collision::ProxyPairSet set;
    std::set<std::pair<int, int>> reference;
    std::uint64_t state = 99;
    auto next = [&state](int range) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(range));
    };
    for (int round = 0; round < 20000; ++round) {
        int a = next(120);
        int b = next(120);
        if (a == b)
            continue;
        std::pair<int, int> key(a < b ? a : b, a < b ? b : a);
        if (next(3) != 0) {
            set.Insert(a, b);
            reference.insert(key);
        } else {
            set.Erase(b, a);
            reference.erase(key);
        }
        ASSERT_EQ(set.size(), reference.size());
        if (round % 97 == 0) {
            for (int i = 0; i < 120; ++i) {
                for (int j = i + 1; j < 120; ++j)
                    ASSERT_EQ(set.Contains(j, i), reference.count({i, j}) == 1) << i << " " << j;
            }
        }
    }
    EXPECT_GT(reference.size(), 1000u);
}

TEST(Sorter, SortsStablyByCompareTo)
{
    struct Case {
        std::vector<Tagged> input;
        std::vector<int> tags;
    };
    const std::vector<Case> cases = {
        {{{2, 0}, {2, 1}, {1, 2}}, {2, 0, 1}},
        {{{3, 0}, {2, 1}, {1, 2}}, {2, 1, 0}}, // a descending run is reversed
        {{{1, 0}, {1, 1}, {0, 2}, {1, 3}}, {2, 0, 1, 3}},
        {{{5, 0}}, {0}},
    };
    for (const Case& c : cases) {
        std::vector<Tagged> items = c.input;
        Collision::Sorter::Sort(items);
        std::vector<int> tags;
        for (const Tagged& t : items)
            tags.push_back(t.tag);
        EXPECT_EQ(tags, c.tags);
    }
}

} // namespace
} // namespace PhysicsTest
