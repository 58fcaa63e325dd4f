/*
 * Checks the frame records on their own, without the store: the order and state in which a pool
 * hands them out, cloning, text forms, and what a returned bucket gives back. The pools outlive a
 * single test, so the code empties a pool or compares with a count taken beforehand.
 */
#include "data/BucketMessage.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameRecordsTest, PoolsHandOutTheOldestRecordAsItWasLeft)
{
    // Empty the pool first, so the order below is the test's own.
    std::vector<EnterMessage::Ptr> drained;
    // The records are held until the test ends, since despawning them would refill the pool.
    while (EnterMessage::CachedCount() > 0)
        drained.push_back(EnterMessage::Spawn());

    auto first = EnterMessage::Spawn();
    first->nickname = "first";
    first->teamId = 3;
    auto second = EnterMessage::Spawn();
    second->nickname = "second";
    EnterMessage::Despawn(std::move(first));
    EnterMessage::Despawn(std::move(second));
    // The pool is a queue: first was returned before second, so it comes out first.
    auto again = EnterMessage::Spawn();
    EXPECT_EQ(again->nickname, "first");
    EXPECT_EQ(again->teamId, 3); // not cleared
    // A clone is new and never carries a team.
    auto clone = again->Clone();
    EXPECT_EQ(clone->nickname, "first");
    EXPECT_EQ(clone->teamId, -1);
    EXPECT_EQ(EnterMessage().teamId, -1);
}

TEST(FrameRecordsTest, TextForms)
{
    auto bucket = BucketMessage::Spawn();
    // A spawned bucket may still hold what its last user left in it.
    bucket->enterQueue.clear();
    bucket->dataQueue.clear();
    EXPECT_EQ(bucket->ToString(), "");
    auto entry = std::make_unique<EnterMessage>();
    entry->playerId = 7;
    entry->nickname = "Ann";
    EXPECT_EQ(entry->ToString(), "{playerId 7 nickname Ann}");
    auto op = std::make_unique<OperationMessage>();
    op->playerId = 7;
    op->operation = 100;
    EXPECT_EQ(op->ToString(), "{playerId 7 operation 100}");
    bucket->enterQueue.push_back(std::move(entry));
    bucket->dataQueue.push_back(std::move(op));
    // The two parts are spaced differently and the text ends in a separator; the comparison is
    // exact.
    EXPECT_EQ(bucket->ToString(),
              "EnterMessage {playerId 7 nickname Ann} | \nOperationMessage{playerId 7 operation 100} | ");
    auto copy = bucket->Clone();
    EXPECT_EQ(copy->ToString(), bucket->ToString());
    // Returning the bucket returns what it still holds.
    std::size_t entries = EnterMessage::CachedCount();
    // The count was taken after Clone, so what the copy used does not blur the difference of one
    // entry.
    BucketMessage::Despawn(std::move(bucket));
    EXPECT_EQ(EnterMessage::CachedCount(), entries + 1);
}

} // namespace
