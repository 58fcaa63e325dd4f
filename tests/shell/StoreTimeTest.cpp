/*
 * Checks that the store turns the server time into local date and time, and that the alarm clock
 * shows the same time once it is connected to the store. Each test fixes the time zone first,
 * because the results depend on it.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "ScopedTimeZone.h"
#include "data/DataCenter.h"
#include "data/DataCenterHooks.h"
#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "shell/AlarmClock.h"
#include "shell/TimeFormater.h"

namespace {

using namespace std::chrono;

class StoreTimeTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::FrameLoop::Reset(&clock_); }
    // Server time and hooks are static, so they are reset or the next test would start with this
    // one's clock.
    void TearDown() override
    {
        Engine::FrameLoop::Reset();
        DataCenterHooks::ResetToDefaults();
        DataCenter::ClearStore();
    }

private:
    Engine::TestClock clock_;
};

TEST_F(StoreTimeTest, NowIsTheLocalDateAndTimeOfTheServerTime)
{
    struct Case {
        const char* zone;
        std::uint32_t serverTime;
        local_seconds expected;
    };
    const Case cases[] = {
        {kUtcPlus8, 0, local_days{1970y / January / 1} + 8h},
        // 2026-12-29 20:30 UTC is the next morning in UTC+8.
        {kUtcPlus8, 1798576200, local_days{2026y / December / 30} + 4h + 30min},
        {"UTC0", 1798576200, local_days{2026y / December / 29} + 20h + 30min},
    };
    for (const Case& c : cases) {
        // Lives to the end of the loop body, so both conversions below use this case's zone.
        ScopedTimeZone zone(c.zone);
        DataCenter::SetServerTime(c.serverTime);
        EXPECT_EQ(DataCenter::GetNowTime(), c.expected) << c.zone;
        // The store and the formatter must agree, as both turn timestamps into local time.
        EXPECT_EQ(DataCenter::GetNowTime(), TimeFormater::GetDateTime(c.serverTime)) << c.zone;
    }
}

TEST_F(StoreTimeTest, TheAlarmClockReadsTheStoreClockOnceInstalled)
{
    ScopedTimeZone zone(kUtcPlus8);
    // Connects the alarm clock to the store, so the server time set below is what it returns.
    AlarmClock::InstallStoreClock();
    DataCenter::RegisterHandler();
    DataCenter::SetServerTime(1798576200);
    EXPECT_EQ(AlarmClock::Instance()->GetNowTime(), LocalDateTime{local_days{2026y / December / 30} + 4h + 30min});
}

} // namespace
