/*
 * Checks that log lines reach registered handlers with their type, message and detail, on the
 * calling thread at once and from other threads at the next frame. The fixture's handler turns
 * each line into one string, which the tests compare in order.
 */
#include "engine/Debug.h"
#include "engine/FrameLoop.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using Engine::Debug;
using Engine::LogType;

class DebugTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Debug::SetEchoToStderr(false);
        Engine::FrameLoop::Reset(&clock_);
        token_ = Debug::AddLogHandler([this](const std::string& m, const std::string& detail, LogType t) {
            // Written as "Type:message", with "|detail" added only when there is a detail.
            lines.push_back(std::string(Engine::LogTypeName(t)) + ":" + m + (detail.empty() ? "" : "|" + detail));
            if (m == "echo")
                Debug::Log("from a handler"); // must not loop back
        });
    }
    void TearDown() override
    {
        Debug::RemoveLogHandler(token_);
        // The frame loop holds a pointer to clock_, so it must let go before the fixture is gone.
        Engine::FrameLoop::Reset(nullptr);
        Debug::SetEchoToStderr(true);
    }
    std::vector<std::string> lines;

private:
    Engine::TestClock clock_;
    Debug::Token token_ = 0;
};

TEST_F(DebugTest, EveryKindReachesTheHandlersWithItsTypeName)
{
    Debug::Log("a");
    Debug::LogWarning("b");
    Debug::LogError("c");
    Debug::LogException(std::runtime_error("d"), "Panel Update");
    // The handler logs again while handling this line, yet only "Log:echo" is expected: the nested
    // line does not come back to it.
    Debug::Log("echo");
    EXPECT_EQ(lines, (std::vector<std::string>{"Log:a", "Warning:b", "Error:c",
                                               "Exception:Panel Update: d|Panel Update", "Log:echo"}));
}

TEST_F(DebugTest, LinesFromOtherThreadsReachTheHandlersOnTheNextFrame)
{
    std::thread worker([] { Debug::LogError("from a worker"); });
    worker.join();
    // The worker has already finished, so an empty list shows that its line was queued, not lost.
    // Step delivers it on this thread, which is why lines needs no lock.
    EXPECT_TRUE(lines.empty());
    Engine::FrameLoop::Step(0.016);
    EXPECT_EQ(lines, (std::vector<std::string>{"Error:from a worker"}));
}

} // namespace
