/*
 * Feeds messages to the engine's debug log and compares the lines a LogDisplay component keeps,
 * and the calls it draws in one stepped frame, with what was logged. The display is handed no text
 * directly: it picks lines up by listening while it is enabled. The fixture puts the frame loop on
 * its own test clock, so a frame passes only when a test steps it.
 */
#include "core/LogDisplay.h"

#include "engine/Clock.h"
#include "engine/Drawing.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class LogDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::FrameLoop::Reset(&clock_);
        // This setting is global and outlives the fixture, so TearDown turns the echo on again.
        Engine::Debug::SetEchoToStderr(false);
        object_ = Engine::GameObject::Create("Log");
        display_ = object_->AddComponent<LogDisplay>();
    }
    void TearDown() override
    {
        // The loop was given a pointer to clock_, which dies with the fixture, so it is reset
        // without that clock.
        Engine::FrameLoop::Reset();
        Engine::Debug::SetEchoToStderr(true);
    }

    std::vector<Engine::DrawCall> DrawnFrame()
    {
        Engine::FrameLoop::Step(1.0 / 60);
        return Engine::Drawing::Calls();
    }

    Engine::TestClock clock_;
    Engine::GameObject* object_ = nullptr;
    LogDisplay* display_ = nullptr;
};

TEST_F(LogDisplayTest, KeepsExactlyTheLastFiftyLines)
{
    // One message more than the display holds: message 1 drops out, and 2 to 51 stay, oldest
    // first.
    for (int i = 1; i <= 51; ++i)
        Engine::Debug::Log("message " + std::to_string(i));
    Lines expected;
    for (int i = 2; i <= 51; ++i)
        expected.push_back("Log:message " + std::to_string(i));
    EXPECT_EQ(display_->Lines(), expected);

    Lines drawn;
    bool scrollView = false;
    for (const Engine::DrawCall& call : DrawnFrame()) {
        if (call.kind == Engine::DrawCall::Kind::BeginScrollView) {
            scrollView = true;
            EXPECT_EQ(call.rect.width, static_cast<float>(Engine::Screen::Width()));
        }
        if (call.kind == Engine::DrawCall::Kind::Text) {
            // The flag is set only by a BeginScrollView call, so text drawn ahead of the scroll
            // view fails here.
            EXPECT_TRUE(scrollView);
            EXPECT_EQ(call.color, Engine::Color::Red());
            EXPECT_EQ(call.fontSize, 22);
            drawn.push_back(call.text);
        }
    }
    EXPECT_EQ(drawn, expected);
}

TEST_F(LogDisplayTest, LineStartsWithTheLogTypeAndExceptionsCarryTheirTrace)
{
    Engine::Debug::LogWarning("careful");
    Engine::Debug::LogError("broken");
    Engine::Debug::LogException(std::runtime_error("boom"), "Player Update");
    // The context given to LogException shows twice: before the message, and after the line break
    // as the trace.
    EXPECT_EQ(display_->Lines(),
              (Lines{"Warning:careful", "Error:broken", "Exception:Player Update: boom\nPlayer Update"}));
}

TEST_F(LogDisplayTest, ListensOnlyWhileEnabled)
{
    Engine::Debug::Log("one");
    // Disabling stops new lines but keeps the held ones, so "one" is still there at the end.
    display_->SetEnabled(false);
    Engine::Debug::Log("missed");
    display_->SetEnabled(true);
    Engine::Debug::Log("two");
    EXPECT_EQ(display_->Lines(), (Lines{"Log:one", "Log:two"}));

    Engine::Destroy(object_);
    // Destroy takes effect at the end of a frame, so the step must come before the last log call.
    Engine::FrameLoop::Step(1.0 / 60);
    Engine::Debug::Log("after"); // nothing listens to the log any more
}

} // namespace
