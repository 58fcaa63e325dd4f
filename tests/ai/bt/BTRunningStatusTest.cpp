/*
 * Checks how a status number is sorted into ok, error, finished and executing, using the named
 * statuses and the ends of the integer range.
 */
#include "ai/bt/BTRunningStatus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using BT::BTRunningStatus;

// A finished status is either ok or an error, never both. Executing has no field, since it is
// expected to be the opposite of finished.
struct StatusCase {
    std::int32_t status;
    bool ok;
    bool error;
    bool finished;
};

TEST(BTRunningStatusTest, ClassifiesEveryRange)
{
    // Negative values are errors down to the smallest integer. User statuses up to 999 still count
    // as executing, while USER_FINISHED and the largest integer count as ok.
    const StatusCase cases[] = {
        {std::numeric_limits<std::int32_t>::min(), false, true, true},
        {-5, false, true, true},
        {-1, false, true, true},
        {BTRunningStatus::EXECUTING, false, false, false},
        {BTRunningStatus::FINISHED, true, false, true},
        {BTRunningStatus::TRANSITION, false, false, false},
        {BTRunningStatus::USER_EXECUTING, false, false, false},
        {999, false, false, false},
        {BTRunningStatus::USER_FINISHED, true, false, true},
        {std::numeric_limits<std::int32_t>::max(), true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(BTRunningStatus::IsOK(c.status), c.ok);
        EXPECT_EQ(BTRunningStatus::IsError(c.status), c.error);
        EXPECT_EQ(BTRunningStatus::IsFinished(c.status), c.finished);
        EXPECT_EQ(BTRunningStatus::IsExecuting(c.status), !c.finished);
    }
}

} // namespace
