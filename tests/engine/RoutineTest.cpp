/*
 * Checks when coroutine routines resume, what ends them, and how methods are called by name.
 * Runner notes the frame number in each segment, so a test can compare whole timelines. MakeRunner
 * uses up frame 1, so a routine started right after it runs its first segment with frame count 1
 * and can resume in frame 2 at the earliest. The parameterised cases cover the kinds of wait; the
 * single tests cover stopping, exceptions, asynchronous loading, Invoke and SendMessage.
 */
#include "EngineTestSupport.h"

#include "engine/RoutineScheduler.h"
#include "engine/Time.h"

#include <functional>

namespace EngineTest {
namespace {

using Engine::Routine;
using Engine::RoutineHandle;

// Records the frame numbers at which its routine's segments run.
class Runner : public Engine::Behaviour {
public:
    std::vector<std::int64_t> marks;
    void Mark() { marks.push_back(Engine::Time::FrameCount()); }
};

class RoutineTest : public EngineFixture {
protected:
    // Runs one frame before returning, so the component has started and the frame count is 1 when
    // the test goes on.
    Runner* MakeRunner(const std::string& name = "runner")
    {
        auto* r = Engine::GameObject::Create(name)->AddComponent<Runner>();
        Frame(); // frame 1: started
        return r;
    }
};

// One timeline: the body is started once and then stepped with a fixed frame length.
struct WaitCase {
    std::string name;
    std::function<Routine(Runner&)> body;
    double frameSeconds;
    std::vector<std::int64_t> marks; // frames of each segment; the first is the start frame (1)
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesOnTheExpectedFrame)
{
    const WaitCase& c = GetParam();
    Runner* r = MakeRunner();
    r->StartRoutine(c.body(*r));
    // The longest case ends in frame 6, so the remaining steps would also reveal a segment that
    // runs once too often.
    for (int i = 0; i < 12; ++i)
        Engine::FrameLoop::Step(c.frameSeconds);
    EXPECT_EQ(r->marks, c.marks);
    EXPECT_TRUE(errors.empty());
}

// The bodies are lambdas without captures that take the runner as a parameter. A coroutine doesn't
// keep its lambda object alive, so captured values could be gone after the first suspension.
const std::vector<WaitCase> kWaits = {
    {"NextFrame",
     [](Runner& r) -> Routine {
         r.Mark();
         co_await nullptr;
         r.Mark();
         co_await Engine::WaitForNextFrame{};
         r.Mark();
     },
     0.1,
     {1, 2, 3}},
    {"ScaledSeconds",
     [](Runner& r) -> Routine {
         r.Mark();
         // At 0.1 s a frame, 0.2 s have passed in frame 3 and 0.3 s in frame 4, the first to reach
         // 0.25 s.
         co_await Engine::WaitForSeconds(0.25f);
         r.Mark();
         co_await Engine::WaitForSeconds(0.0f); // still a frame later
         r.Mark();
     },
     0.1,
     {1, 4, 5}},
    {"ScaledSecondsFollowTheTimeScale",
     [](Runner& r) -> Routine {
         Engine::Time::SetTimeScale(0.5f);
         r.Mark();
         // Half speed adds 0.05 s a frame, so 0.25 s are reached five frames later, in frame 6.
         co_await Engine::WaitForSeconds(0.25f);
         r.Mark();
     },
     0.1,
     {1, 6}},
    {"RealSecondsIgnoreTheTimeScale",
     [](Runner& r) -> Routine {
         // Scaled time stands still from here, so only a wait on real time can finish.
         Engine::Time::SetTimeScale(0.0f);
         r.Mark();
         co_await Engine::WaitForSecondsRealtime(0.25f);
         r.Mark();
     },
     0.1,
     {1, 4}},
    {"FixedStep",
     [](Runner& r) -> Routine {
         Engine::Time::SetFixedDeltaTime(0.25f);
         r.Mark();
         co_await Engine::WaitForFixedUpdate{};
         r.Mark();
     },
     0.1,
     {1, 4}}, // 1/60 s left from frame 1, then 0.1 s a frame: the first step is due in frame 4
    {"EndOfFrameIsTheSameFrame",
     [](Runner& r) -> Routine {
         r.Mark();
         // The routine starts after frame 1 has finished, so the next end of frame belongs to
         // frame 2. The second wait begins at that point and is answered at the end of frame 3.
         co_await Engine::WaitForEndOfFrame{};
         r.Mark();
         co_await Engine::WaitForEndOfFrame{};
         r.Mark();
     },
     0.1,
     {1, 2, 3}},
    {"ChildRoutine",
     [](Runner& r) -> Routine {
         r.Mark();
         // The child's first segment runs within the parent's, and the parent goes on in the frame
         // in which the child ends: two marks in frame 1, two in frame 2.
         co_await [](Runner& self) -> Routine {
             self.Mark();
             co_await nullptr;
             self.Mark();
         }(r);
         r.Mark();
     },
     0.1,
     {1, 1, 2, 2}},
    {"FinishedChildGoesOnAtOnce",
     [](Runner& r) -> Routine {
         co_await [](Runner& self) -> Routine {
             self.Mark();
             co_return;
         }(r);
         r.Mark();
     },
     0.1,
     {1, 1}},
};

// The case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaitTest, ::testing::ValuesIn(kWaits),
                         [](const auto& testInfo) { return testInfo.param.name; });

// Marks once a frame and never returns, so it ends only when something else stops it.
Routine Forever(Runner& r)
{
    for (;;) {
        r.Mark();
        co_await nullptr;
    }
}

TEST_F(RoutineTest, FirstSegmentRunsInsideTheStartCall)
{
    Runner* r = MakeRunner();
    RoutineHandle h = r->StartRoutine(Forever(*r));
    EXPECT_EQ(r->marks.size(), 1u);
    EXPECT_TRUE(h.IsRunning());
}

TEST_F(RoutineTest, StopByHandleEndsOnlyThatRoutine)
{
    Runner* r = MakeRunner();
    RoutineHandle a = r->StartRoutine(Forever(*r));
    RoutineHandle b = r->StartRoutine(Forever(*r));
    Frame();
    r->StopRoutine(a);
    Frame();
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    EXPECT_EQ(r->marks.size(), 5u); // 2 starts, 2 in frame 2, 1 in frame 3
}

TEST_F(RoutineTest, RoutinesEndWhenTheObjectDeactivatesOrIsDestroyed)
{
    Runner* r = MakeRunner();
    RoutineHandle h = r->StartRoutine(Forever(*r));
    r->SetEnabled(false); // disabling alone keeps it going
    Frame();
    EXPECT_TRUE(h.IsRunning());
    r->SetEnabled(true);
    // Deactivation ends the routine at once; no frame runs before the check.
    r->gameObject()->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    // The refused start gives a handle that tests false and logs one error.
    EXPECT_FALSE(r->StartRoutine(Forever(*r))); // refused while inactive
    EXPECT_EQ(errors.size(), 1u);

    r->gameObject()->SetActive(true);
    // Activating the object doesn't bring the old routine back, so a new one is started for the
    // destroy check.
    RoutineHandle again = r->StartRoutine(Forever(*r));
    Engine::Destroy(r->gameObject());
    Frame();
    EXPECT_FALSE(again.IsRunning());
    EXPECT_EQ(Engine::RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutineAndIsLoggedWithTheObject)
{
    Runner* r = MakeRunner("thrower");
    RoutineHandle bad = r->StartRoutine([](Runner& self) -> Routine {
        // Suspends first, so the exception is thrown while a frame resumes the routine and not
        // inside StartRoutine.
        co_await nullptr;
        self.Mark();
        throw std::runtime_error("boom");
    }(*r));
    RoutineHandle good = r->StartRoutine(Forever(*r));
    Frame(2);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(good.IsRunning());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("thrower"), std::string::npos);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(RoutineTest, WaitsForAnAsynchronousOperation)
{
    Runner* r = MakeRunner();
    r->StartRoutine([](Runner& self) -> Routine {
        auto request = Engine::Resources::LoadAsync("Templates/Item");
        co_await request;
        self.Mark();
    }(*r));
    Frame(3);
    EXPECT_EQ(r->marks, (std::vector<std::int64_t>{3})); // loaded in frame 2, resumed in frame 3
}

TEST_F(RoutineTest, InvokeCallsByNameAfterTheDelayUnlessCancelled)
{
    Recorder* rec = Make("r");
    Frame();
    rec->Invoke("Ping", 0.2f);
    rec->Invoke("Ping", 0.2f);
    // Calls under one name are kept separately: the first two fire at 0.2 s, and this one is still
    // pending when CancelInvoke removes it.
    rec->Invoke("Ping", 0.5f);
    EXPECT_TRUE(rec->IsInvoking("Ping"));
    Frame(12); // 0.2 s
    EXPECT_EQ(rec->pings, 2);
    rec->CancelInvoke("Ping");
    // Another 0.5 s, well past the time at which the third call was due.
    Frame(30);
    EXPECT_EQ(rec->pings, 2);
    EXPECT_FALSE(rec->IsInvoking());

    // An unknown name is reported by the call itself, before another frame runs.
    rec->Invoke("NoSuchMethod", 0.0f);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(RoutineTest, SendMessageReachesRegisteredMethodsWithTheirArgument)
{
    Recorder* rec = Make("target");
    auto* second = rec->gameObject()->AddComponent<Recorder>();
    rec->gameObject()->SendMessage("Say", std::string("hi"));
    EXPECT_EQ(rec->lastSaid, "hi");
    EXPECT_EQ(second->lastSaid, "hi");
    // Ping is called even though it has no use for the argument, and no error is logged.
    rec->gameObject()->SendMessage("Ping", std::string("ignored"));
    EXPECT_EQ(rec->pings, 1);
    EXPECT_TRUE(errors.empty());

    rec->gameObject()->SendMessage("Say", 42); // wrong argument type: logged, no crash
    rec->gameObject()->SendMessage("Nobody");
    rec->gameObject()->SendMessage("Nobody", {}, Engine::SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(errors.size(), 3u); // two receivers refused the int, one missing receiver
}

} // namespace
} // namespace EngineTest
