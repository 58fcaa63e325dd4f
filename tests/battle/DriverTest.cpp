/*
 * Feeds numbered frames to three battle drivers and checks which ones they hand out and what
 * interval they ask for between steps. DriverNormal receives its frames through
 * DataCenter::RaiseOnSendFrames between Startup and Shutdown, DriverReplay plays a record given up
 * front, and DriverGuide supplies an empty frame of its own. The tests stand in for the battle:
 * they take CurrentBucket, which moves the driver on by one frame, and despawn the bucket so that
 * it returns to its pool.
 */
#include "../data/StoreTestSupport.h"

#include "battle/DriverGuide.h"
#include "battle/DriverNormal.h"
#include "battle/DriverReplay.h"

#include <cmath>

namespace {

using storetest::StoreTest;

class DriverTest : public StoreTest {
protected:
    // Hands the driver frames with these numbers as one frame notice would.
    static void Send(const std::vector<std::int32_t>& numbers)
    {
        DataCenter::FrameQueue queue;
        for (std::int32_t number : numbers) {
            BucketMessage::Ptr bucket = BucketMessage::Spawn();
            bucket->frame = number;
            queue.push_back(std::move(bucket));
        }
        DataCenter::RaiseOnSendFrames(1, queue);
    }

    // Each CurrentBucket call takes the front bucket out, so the loop ends once the driver runs
    // dry. It must not be used on DriverGuide, whose HasBucket stays true after a take.
    static std::vector<std::int32_t> Drain(IDriver& driver)
    {
        std::vector<std::int32_t> numbers;
        while (driver.HasBucket()) {
            BucketMessage::Ptr bucket = driver.CurrentBucket();
            numbers.push_back(bucket->frame);
            BucketMessage::Despawn(std::move(bucket));
        }
        return numbers;
    }
};

TEST_F(DriverTest, AcceptsOnlyTheNextFrameAndPoolsTheRest)
{
    DriverNormal driver;
    driver.Startup(0);
    Send({1, 2});
    DataCenter::FrameQueue queue;
    for (std::int32_t number : {4, 3, 3, 1}) {
        BucketMessage::Ptr bucket = BucketMessage::Spawn();
        bucket->frame = number;
        bucket->dataQueue.push_back(OperationMessage::Spawn());
        queue.push_back(std::move(bucket));
    }
    // Counted after the four buckets and their operations were spawned, so the later difference
    // shows just what the driver gave back.
    const std::size_t buckets = BucketMessage::CachedCount();
    const std::size_t operations = OperationMessage::CachedCount();
    DataCenter::RaiseOnSendFrames(2, queue);

    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(driver.ReceivedFrame(), 3);
    // 4 (a gap), the second 3 and 1 (repeats) went back to their pools with
    // the operations they carried.
    EXPECT_EQ(BucketMessage::CachedCount(), buckets + 3);
    EXPECT_EQ(OperationMessage::CachedCount(), operations + 3);
    EXPECT_EQ(Drain(driver), (std::vector<std::int32_t>{1, 2, 3}));
    // Frame 4 is stepped only when it is sent again.
    Send({5, 4});
    // With 3 received, 5 is a gap and is dropped, then 4 fits. The 5 is not kept for later,
    // although it would follow 4.
    EXPECT_EQ(Drain(driver), std::vector<std::int32_t>{4});

    driver.Shutdown();
    // 5 is the number due after 4, so it is the shutdown that keeps it out here, not the order
    // check.
    Send({5});
    EXPECT_FALSE(driver.HasBucket());
    EXPECT_EQ(driver.CurrentBucket(), nullptr);
}

TEST_F(DriverTest, FastForwardThroughPlayedFrames)
{
    struct Step {
        bool inPassed;
        bool reachPassed;
        float progress;
        bool minInterval;
    };
    struct Case {
        int passed;
        std::vector<Step> steps; // as the battle sees them before taking each frame
    };
    // Progress is frames taken divided by passed frames: with 3 passed it runs 0/3, 1/3, 2/3, 3/3
    // and then 4/3, as it is not capped. With 0 passed it is 1 from the start, without a division
    // by zero.
    const std::vector<Case> cases = {
        {0, {{false, true, 1.0f, false}, {false, false, 1.0f, false}}},
        {3,
         {{true, false, 0.0f, true},
          {true, false, 1.0f / 3.0f, true},
          {true, false, 2.0f / 3.0f, true},
          {false, true, 1.0f, false},
          {false, false, 4.0f / 3.0f, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passed);
        DriverNormal driver;
        driver.Startup(c.passed);
        std::vector<std::int32_t> numbers;
        for (int i = 1; i <= static_cast<int>(c.steps.size()); ++i)
            numbers.push_back(i);
        Send(numbers);
        int reached = 0;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(driver.IsInPassed(), step.inPassed);
            EXPECT_EQ(driver.IsReachPassed(), step.reachPassed);
            EXPECT_FLOAT_EQ(driver.GetReachProgress(), step.progress);
            EXPECT_EQ(driver.CalculateInterval(0.05f, 0.00005f), step.minInterval ? 0.00005f : 0.05f);
            // Reaching the passed count is a state of one frame: true when exactly that many were
            // taken, false again after the next take.
            reached += driver.IsReachPassed();
            // Taking the bucket advances the driver, so it has to come after the checks of this
            // step.
            BucketMessage::Despawn(driver.CurrentBucket());
        }
        EXPECT_EQ(reached, 1);
    }
}

TEST_F(DriverTest, IntervalShortensWithTheFourthRootOfTheBacklog)
{
    // "FramesNum" is 5 here.
    struct Case {
        int waiting;
        float interval;
    };
    const float normal = 0.05f;
    // Up to 5 waiting frames keep the normal interval. Above that it is divided by the fourth root
    // of the excess: 21 waiting gives 21 - 5 = 16, root 2, half the interval; 86 gives 81, root 3.
    const std::vector<Case> cases = {
        {0, normal},         {5, normal},
        {6, normal / 1.0f},  {9, normal / static_cast<float>(std::pow(4.0, 0.25))},
        {21, normal / 2.0f}, {86, normal / 3.0f},
    };
    for (const Case& c : cases) {
        DriverNormal driver;
        driver.Startup(0);
        std::vector<std::int32_t> numbers;
        for (int i = 1; i <= c.waiting; ++i)
            numbers.push_back(i);
        Send(numbers);
        EXPECT_EQ(driver.CalculateInterval(normal, 0.00005f), c.interval) << c.waiting;
        Drain(driver);
    }
}

TEST_F(DriverTest, GuideDriverAlwaysHasAnEmptyFrame)
{
    DriverGuide driver;
    driver.Startup(5);
    // No frame was sent: the guide driver has one to give right after Startup, and its passed
    // count of 5 starts no fast forward.
    EXPECT_TRUE(driver.HasBucket());
    BucketMessage::Ptr bucket = driver.CurrentBucket();
    ASSERT_NE(bucket, nullptr);
    EXPECT_TRUE(bucket->enterQueue.empty());
    EXPECT_TRUE(bucket->dataQueue.empty());
    BucketMessage::Despawn(std::move(bucket));
    EXPECT_TRUE(driver.HasBucket());
    EXPECT_EQ(driver.CalculateInterval(0.05f, 0.00005f), 0.05f);
    EXPECT_TRUE(driver.IsReachPassed());
    EXPECT_FALSE(driver.IsInPassed());
    EXPECT_EQ(driver.GetReachProgress(), 1.0f);
    EXPECT_EQ(driver.ReceivedFrame(), 100000);
    EXPECT_FALSE(driver.IsEnd());
}

TEST_F(DriverTest, ReplayDriverEndsWithItsRecord)
{
    DriverReplay driver;
    std::deque<BucketMessage::Ptr> record;
    for (std::int32_t number : {1, 2}) {
        record.push_back(BucketMessage::Spawn());
        record.back()->frame = number;
    }
    driver.SetRecord(std::move(record));
    // The received frame is already 2 before anything is taken, since the whole record is at hand.
    // The end is reached when the last bucket is taken, not when the record is set.
    EXPECT_EQ(driver.ReceivedFrame(), 2);
    EXPECT_FALSE(driver.IsEnd());
    EXPECT_TRUE(driver.IsReachPassed());
    EXPECT_EQ(Drain(driver), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(driver.IsEnd());
}

} // namespace
