/*
 * Checks that a Singleton builds its object on first access and returns that same object
 * afterwards.
 */
#include "core/Singleton.h"

#include <gtest/gtest.h>

namespace {

class Counter : public Singleton<Counter> {
    // Lets the base reach the private constructor.
    friend class Singleton<Counter>;

public:
    static inline int made = 0;
    int value = 0;

private:
    Counter() { ++made; }
};

TEST(SingletonTest, MadeOnceOnFirstAccess)
{
    EXPECT_EQ(Counter::made, 0);
    Counter* first = Counter::Instance();
    first->value = 3;
    EXPECT_EQ(Counter::made, 1);
    EXPECT_EQ(Counter::Instance(), first);
    EXPECT_EQ(Counter::Instance()->value, 3);
    EXPECT_EQ(Counter::made, 1);
}

} // namespace
