/*
 * Returns objects to a MemoryPool and takes them out again, checking the capacity limit, the
 * last-in-first-out order and the hook a subclass can override. Recollect tells by its result
 * whether the pool took the object, and TryGetObject gives null once the pool is empty.
 */
#include "core/MemoryPool.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Crown {
    int id;
};

TEST(MemoryPoolTest, CapacityLimitsReturnsAndObjectsComeOutLastInFirstOut)
{
    struct Case {
        int capacity;
        int accepted; // of five returns
    };
    // Capacity 0 refuses every return, while -1 sets no limit and takes all five.
    for (Case c : {Case{2, 2}, Case{0, 0}, Case{-1, 5}}) {
        SCOPED_TRACE(c.capacity);
        MemoryPool<std::unique_ptr<Crown>> pool(c.capacity);
        int accepted = 0;
        for (int i = 0; i < 5; ++i)
            accepted += pool.Recollect(std::make_unique<Crown>(Crown{i}));
        EXPECT_EQ(accepted, c.accepted);
        // The accepted objects are the earliest ones, so with capacity 2 the ids come out as 1,
        // then 0.
        for (int i = c.accepted - 1; i >= 0; --i) {
            auto crown = pool.TryGetObject();
            ASSERT_TRUE(crown);
            EXPECT_EQ(crown->id, i);
        }
        EXPECT_EQ(pool.TryGetObject(), nullptr); // empty: none
    }
}

TEST(MemoryPoolTest, TakingOutMakesRoomAndClearRefEmpties)
{
    Crown a{1}, b{2}, c{3};
    MemoryPool<Crown*> pool(2);
    EXPECT_TRUE(pool.Recollect(&a));
    EXPECT_TRUE(pool.Recollect(&b));
    EXPECT_FALSE(pool.Recollect(&c));
    // Taking b out frees one of the two places, so c, refused a moment ago, is now accepted.
    EXPECT_EQ(pool.TryGetObject(), &b);
    EXPECT_TRUE(pool.Recollect(&c));
    EXPECT_EQ(pool.GetRecollectPool(), (std::vector<Crown*>{&a, &c}));
    pool.ClearRef();
    EXPECT_TRUE(pool.GetRecollectPool().empty());
    EXPECT_EQ(pool.TryGetObject(), nullptr);
}

// A pool whose AddToPool also resets what it keeps.
class ResettingPool : public MemoryPool<Crown*> {
public:
    using MemoryPool::MemoryPool;

protected:
    void AddToPool(Crown* crown) override
    {
        crown->id = 0;
        MemoryPool::AddToPool(crown);
    }
};

TEST(MemoryPoolTest, SubclassExtendsAddToPoolOnlyForAcceptedReturns)
{
    Crown a{5}, b{6};
    ResettingPool pool(1);
    EXPECT_TRUE(pool.Recollect(&a));
    // The pool is full, so AddToPool does not run for b and its id keeps the value 6.
    EXPECT_FALSE(pool.Recollect(&b));
    EXPECT_EQ(a.id, 0);
    EXPECT_EQ(b.id, 6);
}

} // namespace
