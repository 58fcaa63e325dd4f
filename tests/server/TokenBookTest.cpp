/*
 * Tests tokens that work once and expire, using a book that reads its time from a plain number the
 * tests move forward. Issue hands out a token, Redeem uses it up, and Outstanding counts those
 * neither used nor expired, for one connection or for all.
 */
#include "TokenBook.h"

#include <gtest/gtest.h>

namespace QuorvelServer {
namespace {

class TokenBookTest : public ::testing::Test {
protected:
    std::int64_t now = 1000;
    // Tokens live 500 ms, and a connection may hold 2. The time is declared first, so it is set
    // before the book can read it.
    TokenBook book{500, 2, [this] { return now; }};
};

TEST_F(TokenBookTest, ATokenIsRedeemedOnceByItsOwner)
{
    auto token = book.Issue(7, "device", 10001);
    ASSERT_TRUE(token);
    EXPECT_EQ(token->size(), 16u);
    auto issued = book.Redeem(*token);
    ASSERT_TRUE(issued);
    EXPECT_EQ(issued->account, "device");
    EXPECT_EQ(issued->roleId, 10001u);
    EXPECT_EQ(issued->connection, 7u);
    EXPECT_FALSE(book.Redeem(*token));
    EXPECT_FALSE(book.Redeem("made-up"));
}

TEST_F(TokenBookTest, TokensExpireInTheOrderTheyWereIssued)
{
    auto first = book.Issue(1, "a", 1);
    now += 200;
    auto second = book.Issue(2, "b", 2);
    EXPECT_EQ(book.Outstanding(), 2u);
    now += 300; // the first one's time is up, the second has 200 ms left
    EXPECT_EQ(book.Outstanding(), 1u);
    EXPECT_FALSE(book.Redeem(*first));
    // Now 1699: the second token, issued at 1200, ends at 1700.
    now += 199;
    EXPECT_TRUE(book.Redeem(*second));
    EXPECT_EQ(book.Outstanding(), 0u);
}

TEST_F(TokenBookTest, AConnectionHoldsAtMostItsShareUntilOneIsUsedOrExpires)
{
    auto first = book.Issue(3, "a", 1);
    ASSERT_TRUE(first && book.Issue(3, "a", 1));
    EXPECT_FALSE(book.Issue(3, "a", 1));
    EXPECT_TRUE(book.Issue(4, "b", 2)); // other connections are not held back
    EXPECT_EQ(book.Outstanding(3), 2u);

    // Using one token frees one place, so the next Issue succeeds and the one after it is refused.
    ASSERT_TRUE(book.Redeem(*first));
    EXPECT_TRUE(book.Issue(3, "a", 1));
    EXPECT_FALSE(book.Issue(3, "a", 1));
    now += 500;
    EXPECT_EQ(book.Outstanding(3), 0u);
    EXPECT_TRUE(book.Issue(3, "a", 1));
}

TEST_F(TokenBookTest, ARedeemedTokenLeavesTheQueueWhenItsTimeComes)
{
    for (int i = 0; i < 1000; ++i) {
        auto token = book.Issue(static_cast<std::uint64_t>(i), "a", 1);
        ASSERT_TRUE(token);
        if (i % 2 == 0) {
            ASSERT_TRUE(book.Redeem(*token));
        }
    }
    EXPECT_EQ(book.Outstanding(), 500u);
    // The redeemed half was already taken off the count and must not be subtracted again on
    // expiry.
    now += 500;
    EXPECT_EQ(book.Outstanding(), 0u);
    EXPECT_EQ(book.Outstanding(1), 0u);
}

} // namespace
} // namespace QuorvelServer
