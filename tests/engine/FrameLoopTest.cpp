/*
 * Runs the engine frame by frame and checks what a frame does: how it advances time, paces itself,
 * contains exceptions, collects draw calls and applies scene loads. The tests drive it through
 * Frame, FrameLoop::Step or FrameLoop::Run and read the outcome back from Time, the draw call
 * list, the trace and the errors list. Taking the trace empties it, so a later check sees just the
 * newer entries. The errors list keeps growing within a test, so a later count includes the
 * earlier failures.
 */
#include "EngineTestSupport.h"

#include "engine/Application.h"
#include "engine/Drawing.h"
#include "engine/Time.h"

namespace EngineTest {
namespace {

using Engine::Application;
using Engine::Time;

class FrameLoopTest : public EngineFixture {};

TEST_F(FrameLoopTest, DeltaTimeIsClampedScaledAndSummed)
{
    // The 2 s stall is cut to 0.25 s and then halved by the time scale. Scaled time is therefore
    // 0.1 + 0.125 = 0.225 and unscaled time 0.1 + 0.25 = 0.35, while real time takes the uncut
    // steps: 0.1 + 2.0 = 2.1.
    Time::SetMaximumDeltaTime(0.25f);
    Engine::FrameLoop::Step(0.1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
    Time::SetTimeScale(0.5f);
    Engine::FrameLoop::Step(2.0); // a long stall
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.125f);
    EXPECT_NEAR(Time::ScaledTime(), 0.225, 1e-6);
    EXPECT_NEAR(Time::UnscaledTime(), 0.35, 1e-6);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 2.1, 1e-9);
    EXPECT_EQ(Time::FrameCount(), 2);
    // A refused value is reported as an error and leaves the previous limit in force.
    Time::SetMaximumDeltaTime(0.0f); // refused
    EXPECT_FLOAT_EQ(Time::MaximumDeltaTime(), 0.25f);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(FrameLoopTest, FixedStepsFollowScaledTime)
{
    Time::SetFixedDeltaTime(0.05f);
    // 0.12 s holds two fixed steps of 0.05 s and leaves 0.02 s over. The next 0.03 s completes the
    // third step, which works only if the remainder is carried from frame to frame.
    Engine::FrameLoop::Step(0.12);
    EXPECT_EQ(Time::FixedStepCount(), 2);
    Engine::FrameLoop::Step(0.03);
    EXPECT_EQ(Time::FixedStepCount(), 3);
}

// Quits after a number of frames.
class Quitter : public Engine::Behaviour {
public:
    // Counts 3, 2, 1, so the third Update is the one that quits.
    int framesLeft = 3;

protected:
    void Update() override
    {
        if (--framesLeft == 0)
            Application::Quit();
    }
};

TEST_F(FrameLoopTest, RunKeepsTheTargetFrameRateAndStopsOnQuit)
{
    struct Case {
        int targetFrameRate;
        int vSync;
        double expectedSeconds;
    };
    // Three frames, two waits between them (none after the frame that quits).
    for (Case c : {Case{60, 0, 2.0 / 60}, Case{-1, 0, 0.0}, Case{30, 1, 2.0 / 60}, Case{-1, 2, 4.0 / 60}}) {
        Engine::FrameLoop::Reset(&clock);
        double start = clock.Now();
        Application::SetTargetFrameRate(c.targetFrameRate);
        Application::SetVSyncCount(c.vSync);
        int quittingCalls = 0;
        Application::Quitting().Add([&] { ++quittingCalls; });
        Engine::GameObject* q = Engine::GameObject::Create("q");
        q->AddComponent<Quitter>();
        // If the load took q away, nothing would call Quit and Run would not return.
        Engine::DontDestroyOnLoad(q); // Run loads the first scene

        EXPECT_EQ(Engine::FrameLoop::Run(), 0);
        EXPECT_NEAR(clock.Now() - start, c.expectedSeconds, 1e-9) << c.targetFrameRate << " " << c.vSync;
        EXPECT_EQ(quittingCalls, 1);
        EXPECT_EQ(Engine::GameObject::Find("q"), nullptr); // everything destroyed at the end
    }
}

TEST_F(FrameLoopTest, AnExceptionInAHookEndsOnlyThatCall)
{
    Recorder* bad = Make("bad");
    bad->ThrowIn = "Start";
    bad->TraceFrames = true;
    Recorder* good = Make("good");
    good->TraceFrames = true;
    // Drops the Awake and OnEnable entries, so the next trace holds the frame alone.
    TakeTrace();
    Frame();
    // The throw in bad.Start costs bad nothing but that call: its Update and LateUpdate still run
    // in the same frame, and good is not affected.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"bad.Start", "good.Start", "bad.Update", "good.Update",
                                                     "bad.LateUpdate", "good.LateUpdate"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad"), std::string::npos);
    EXPECT_NE(errors[0].find("Start"), std::string::npos);

    int handled = 0;
    // The throwing handler is added first, so handled reaches 1 only if the handlers after it are
    // still called.
    Engine::SceneManager::SceneLoaded().Add(
        [](const Engine::Scene&, Engine::LoadSceneMode) { throw std::runtime_error("handler broke"); });
    Engine::SceneManager::SceneLoaded().Add([&](const Engine::Scene&, Engine::LoadSceneMode) { ++handled; });
    Engine::SceneManager::LoadScene("Guide");
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(errors.size(), 2u);
}

class Painter : public Engine::Behaviour {
protected:
    void Update() override { Engine::Drawing::Line({0, 0, 0}, {1, 1, 0}, Engine::Color::Green()); }
    void OnGUI() override
    {
        Engine::Drawing::BeginScrollView({0, 0, 100, 50}, {0, 3});
        Engine::Drawing::Text({0, 0, 100, 22}, "line", Engine::Color::Red(), 22);
        Engine::Drawing::EndScrollView();
    }
};

// Painter makes one call in Update and three in OnGUI, so a frame records four, with the line
// ahead of the GUI calls. Two frames are run because a list that was not emptied in between would
// hold eight.
TEST_F(FrameLoopTest, DrawCallsOfAFrameAreRecordedAndPresented)
{
    struct Backend : Engine::Drawing::Backend {
        std::size_t presented = 0;
        void Present(const std::vector<Engine::DrawCall>& calls) override { presented = calls.size(); }
    } backend;
    Engine::Drawing::SetBackend(&backend);
    Engine::GameObject::Create("painter")->AddComponent<Painter>();
    Frame();
    Frame();
    const auto& calls = Engine::Drawing::Calls();
    ASSERT_EQ(calls.size(), 4u); // this frame's only
    EXPECT_EQ(calls[0].kind, Engine::DrawCall::Kind::Line);
    EXPECT_EQ(calls[1].kind, Engine::DrawCall::Kind::BeginScrollView);
    EXPECT_EQ(calls[2].text, "line");
    EXPECT_EQ(calls[2].fontSize, 22);
    EXPECT_EQ(calls[2].color, Engine::Color::Red());
    EXPECT_EQ(backend.presented, 4u);
    Engine::Drawing::SetBackend(nullptr);
}

TEST_F(FrameLoopTest, AsyncSceneLoadReportsProgressThenActivatesAtAFrameEnd)
{
    std::vector<std::string> events;
    Engine::SceneManager::SceneLoaded().Add(
        [&](const Engine::Scene& s, Engine::LoadSceneMode) { events.push_back("loaded " + s.name); });
    // Progress goes 0, then 0.9 once the scene is ready but not active, then 1 when it is
    // activated at the end of the second frame. SceneLoaded fires at that activation and not
    // before.
    auto op = Engine::SceneManager::LoadSceneAsync("Main");
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->Progress(), 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(events.empty());
    Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded Main"}));
    // Awake and OnEnable belong to the activation; Start waits for the following frame.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"Lobby.Awake", "Lobby.OnEnable"}));
    Frame();
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"Lobby.Start"}));

    auto held = Engine::SceneManager::LoadSceneAsync(0);
    // With activation held back, the load stays at 0.9 however many frames pass, and the old scene
    // stays active.
    held->SetAllowSceneActivation(false);
    Frame(3);
    EXPECT_FLOAT_EQ(held->Progress(), 0.9f);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Main");
    held->SetAllowSceneActivation(true);
    Frame(2);
    EXPECT_TRUE(held->IsDone());
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex, 0);

    // A load that fails never counts as done. Code waiting on IsDone alone would wait forever, so
    // it has to look at Failed as well.
    auto broken = Engine::SceneManager::LoadSceneAsync("Broken");
    Frame(3);
    EXPECT_FALSE(broken->IsDone());
    EXPECT_TRUE(broken->Failed());
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex, 0);
}

TEST_F(FrameLoopTest, BuildListNamesScenesInOrder)
{
    EXPECT_EQ(Engine::SceneManager::SceneCountInBuildSettings(), 4);
    EXPECT_EQ(Engine::SceneManager::SceneNameAt(0), "Start");
    EXPECT_EQ(Engine::SceneManager::SceneNameAt(2), "Guide");
    EXPECT_EQ(Engine::SceneManager::BuildIndexOf("Main"), 1);
    // A scene is found by its bare name or by its path, and an unknown one gives -1.
    EXPECT_EQ(Engine::SceneManager::BuildIndexOf("Scenes/Main"), 1);
    EXPECT_EQ(Engine::SceneManager::BuildIndexOf("Nowhere"), -1);
}

} // namespace
} // namespace EngineTest
