// The tween clock, styles and easing, driven frame by frame on the test clock.
#include "ui/GUI_Tweener.h"
#include "engine/ClassRegistry.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "ui/GUI_TweenPosition.h"
#include "ui/GUI_TweenRotation.h"
#include "ui/GUI_TweenScale.h"
#include "ui/UiComponents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace {

using Method = GUI_Tweener::Method;
using Style = GUI_Tweener::Style;

// A tween that only writes down what it is given.
class ProbeTween : public GUI_Tweener {
public:
    // Holds the factor after easing and curve, which can differ from tweenFactor. The entry at the
    // same index in finished tells whether that update ended the run.
    std::vector<float> samples;
    std::vector<bool> finished;

protected:
    void OnUpdate(float factor, bool isFinished) override
    {
        samples.push_back(factor);
        finished.push_back(isFinished);
    }
};

// Gives each test a frame loop on its own clock. The maximum frame time is raised so that large
// steps count in full, and the UI components are registered so that templates can name them.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        Engine::FrameLoop::Reset(&clock);
        Engine::Time::SetMaximumDeltaTime(100.0f);
        RegisterUiComponents();
    }
    // The loop must let go of the clock before the fixture, which owns it, is destroyed.
    void TearDown() override { Engine::FrameLoop::Reset(nullptr); }

    // A probe on a new object, disabled until the test plays it.
    ProbeTween* Probe(float duration, Style style)
    {
        Engine::GameObject* go = Engine::GameObject::Create("Tweened");
        auto* probe = go->AddComponent<ProbeTween>();
        probe->SetEnabled(false);
        probe->duration = duration;
        probe->style = style;
        return probe;
    }

    Engine::TestClock clock;
};

// The first frame of a run fixes the start time as clock plus delay, here 10.0 + 0.5 = 10.5.
// Frames before that move nothing. The frame that reaches it counts with its full 0.25 seconds,
// although the delay ended exactly at its close.
TEST_F(TweenTest, DelayHoldsTheRunUntilTheClockReachesItThenTheWholeFrameCounts)
{
    // Puts the clock well away from zero, so a start time measured from zero would be noticed.
    Engine::FrameLoop::Step(9.75);
    ASSERT_FLOAT_EQ(static_cast<float>(Engine::Time::ScaledTime()), 9.75f);
    ProbeTween* probe = Probe(1.0f, Style::Once);
    probe->delay = 0.5f;
    probe->PlayForward();

    Engine::FrameLoop::Step(0.25, 2); // clock 10.0 (the run's first frame) and 10.25
    EXPECT_TRUE(probe->samples.empty());
    EXPECT_FLOAT_EQ(probe->mStartTime, 10.5f);
    Engine::FrameLoop::Step(0.25); // clock 10.5
    ASSERT_EQ(probe->samples.size(), 1u);
    EXPECT_FLOAT_EQ(probe->tweenFactor(), 0.25f);
}

// Disabling forgets the start time but not the factor. The second run begins at 1.25 and may move
// from 1.75 on: the frames at 1.25 and 1.5 leave 0.5 alone, and the one at 1.75 brings 0.75.
TEST_F(TweenTest, DisablingMakesTheNextRunWaitForItsDelayAgain)
{
    ProbeTween* probe = Probe(1.0f, Style::Loop);
    probe->delay = 0.5f;
    probe->PlayForward();
    Engine::FrameLoop::Step(0.25, 4); // starts at 0.25, moves at 0.75 and 1.0
    EXPECT_FLOAT_EQ(probe->tweenFactor(), 0.5f);
    probe->SetEnabled(false);
    probe->PlayForward();
    Engine::FrameLoop::Step(0.25, 2);
    EXPECT_FLOAT_EQ(probe->tweenFactor(), 0.5f) << "the factor is kept and the delay waited again";
    Engine::FrameLoop::Step(0.25);
    EXPECT_FLOAT_EQ(probe->tweenFactor(), 0.75f);
}

// wantFactor is the stored factor after the frame, wantSample what OnUpdate receives. They are
// separate because the stored factor may lie outside 0..1 while the sample is clamped.
struct WrapCase {
    Style style;
    bool forward;
    float factor;
    float step;
    float wantFactor;
    bool wantForwardAfter;
    float wantSample;
};

class WrapTest : public TweenTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTest, FactorWrapsByStyle)
{
    const WrapCase& c = GetParam();
    ProbeTween* probe = Probe(1.0f, c.style);
    probe->Play(c.forward);
    // Set by hand after Play, so that one frame is enough to cross an end. With a duration of 1
    // the step in seconds equals the change of the factor.
    probe->mFactor = c.factor;
    Engine::FrameLoop::Step(c.step);
    EXPECT_NEAR(probe->tweenFactor(), c.wantFactor, 1e-5f);
    // The sign of mAmountPerDelta is the direction of the run, so this tells whether the tween
    // turned round.
    EXPECT_EQ(probe->mAmountPerDelta > 0.0f, c.wantForwardAfter);
    ASSERT_EQ(probe->samples.size(), 1u);
    EXPECT_NEAR(probe->samples[0], c.wantSample, 1e-5f);
    EXPECT_TRUE(probe->Enabled());
}

// PingPong reflects at the end it crosses: 0.9 + 0.3 = 1.2 becomes 2 - 1.2 = 0.8 and turns back,
// while 0.1 - 0.3 = -0.2 becomes 0.2 and turns forward. Loop drops the whole part, so 1.2 becomes
// 0.2 and the direction stays.
INSTANTIATE_TEST_SUITE_P(Styles, WrapTest,
                         ::testing::Values(WrapCase{Style::PingPong, true, 0.9f, 0.3f, 0.8f, false, 0.8f},
                                           WrapCase{Style::PingPong, false, 0.1f, 0.3f, 0.2f, true, 0.2f},
                                           WrapCase{Style::Loop, true, 0.9f, 0.3f, 0.2f, true, 0.2f},
                                           // Loop in reverse never wraps: the factor drifts below 0
                                           // and the start value is shown.
                                           WrapCase{Style::Loop, false, 0.1f, 0.3f, -0.2f, false, 0.0f}));

// The run ends when the factor goes beyond 1, not when it reaches it. Two steps of 0.5 land on 1
// and leave the tween enabled; the third gives 1.5, which is clamped to 1, reported as finished,
// and followed by one callback and the tween switching itself off.
TEST_F(TweenTest, OnceRunEndsPastTheEndWithTheEndValueAndItsCallback)
{
    ProbeTween* probe = Probe(1.0f, Style::Once);
    int calls = 0;
    probe->PlayForward([&calls] { ++calls; });
    Engine::FrameLoop::Step(0.5, 2);
    EXPECT_FLOAT_EQ(probe->tweenFactor(), 1.0f);
    EXPECT_EQ(calls, 0) << "exactly 1 is not past the end";
    EXPECT_TRUE(probe->Enabled());
    Engine::FrameLoop::Step(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(probe->tweenFactor(), 1.0f);
    EXPECT_EQ(probe->samples.back(), 1.0f);
    EXPECT_TRUE(probe->finished.back());
    EXPECT_FALSE(probe->Enabled());
    Engine::FrameLoop::Step(0.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ZeroDurationEndsInTheFirstMovingFrame)
{
    ProbeTween* probe = Probe(0.0f, Style::Once);
    bool done = false;
    probe->PlayReverse([&done] { done = true; });
    // With no duration to divide by, the rate is a fixed 1000 per second, negative because the run
    // goes backwards.
    EXPECT_FLOAT_EQ(probe->amountPerDelta(), -1000.0f);
    // PlayReverse doesn't move the factor, so the far end has to be set by hand. One frame of
    // 0.001 seconds at that rate then covers the whole range down to 0.
    probe->mFactor = 1.0f;
    Engine::FrameLoop::Step(0.001);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(probe->tweenFactor(), 0.0f);
    EXPECT_FALSE(probe->Enabled());
}

TEST_F(TweenTest, CallbackThatPlaysBackLeavesTheTweenRunningBack)
{
    ProbeTween* probe = Probe(1.0f, Style::Once);
    int backDone = 0;
    // The callback starts a new run and installs another callback while it is itself being called.
    // The tween must stay enabled afterwards, so nothing done at the end of the first run may undo
    // the play started here.
    probe->PlayForward([probe, &backDone] { probe->PlayReverse([&backDone] { ++backDone; }); });
    Engine::FrameLoop::Step(0.75, 2); // 0.75, then 1.5 clamped to 1: the callback turns it round
    EXPECT_TRUE(probe->Enabled());
    EXPECT_FLOAT_EQ(probe->tweenFactor(), 1.0f);
    Engine::FrameLoop::Step(0.75);
    EXPECT_FLOAT_EQ(probe->tweenFactor(), 0.25f);
    // 0.25 - 0.75 = -0.5 is past the start, so the factor is clamped to 0 and the second callback
    // runs.
    Engine::FrameLoop::Step(0.75);
    EXPECT_EQ(backDone, 1);
    EXPECT_FLOAT_EQ(probe->tweenFactor(), 0.0f);
    EXPECT_FALSE(probe->Enabled());
}

// The rate is 1 / duration with the sign of the current direction, brought up to date when it is
// read: 2 gives 0.5 and 0.25 gives 4. A negative duration is handled like zero and gives 1000.
TEST_F(TweenTest, ChangingTheDurationRescalesTheAmountAndKeepsTheDirection)
{
    ProbeTween* probe = Probe(2.0f, Style::Once);
    probe->PlayReverse();
    EXPECT_FLOAT_EQ(probe->amountPerDelta(), -0.5f);
    probe->duration = 0.25f;
    EXPECT_FLOAT_EQ(probe->amountPerDelta(), -4.0f);
    probe->duration = -1.0f;
    EXPECT_FLOAT_EQ(probe->amountPerDelta(), -1000.0f);
}

TEST_F(TweenTest, ResetToBeginningShowsTheStartOfTheCurrentDirection)
{
    ProbeTween* probe = Probe(1.0f, Style::Once);
    // This overload also resets, and does so before turning the tween, so the factor lands on the
    // start of the forward direction. The separate reset below sees the reverse direction and goes
    // to 1.
    probe->PlayReverse(2.0f, {});
    EXPECT_FLOAT_EQ(probe->tweenFactor(), 0.0f) << "the reset takes the direction in force before the play";
    probe->ResetToBeginning();
    EXPECT_FLOAT_EQ(probe->tweenFactor(), 1.0f);
    // Cleared so that the next run takes a fresh start time and waits for its delay. The reset
    // also shows its value at once, as an update that is not the finishing one.
    EXPECT_FALSE(probe->mStarted);
    EXPECT_EQ(probe->samples.back(), 1.0f);
    EXPECT_FALSE(probe->finished.back());
}

struct EaseCase {
    Method method;
    bool steeper;
    float input;
    float want;
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, MethodShapesTheFactor)
{
    const EaseCase& c = GetParam();
    EXPECT_NEAR(GUI_Tweener::Ease(c.method, c.steeper, c.input), c.want, 2e-6f);
}

// Inputs are clamped to 0..1 first, hence 1.7 giving 1 and -0.5 giving 0. EaseIn at 0.5 is 1 -
// sin(pi/4) = 0.2929, and the steeper form squares it to 0.0858; EaseOut mirrors both. EaseInOut
// at 0.25 is 0.25 - 1/(2 pi) = 0.0908, and its steeper values at 0.25 and 0.75 add up to 1.
INSTANTIATE_TEST_SUITE_P(
    Methods, EaseTest,
    ::testing::Values(
        EaseCase{Method::Linear, false, 0.3f, 0.3f}, EaseCase{Method::Linear, false, 1.7f, 1.0f},
        EaseCase{Method::EaseIn, false, 0.5f, 0.29289322f}, EaseCase{Method::EaseIn, true, 0.5f, 0.08578644f},
        EaseCase{Method::EaseOut, false, 0.5f, 0.70710678f}, EaseCase{Method::EaseOut, true, 0.5f, 0.91421356f},
        EaseCase{Method::EaseInOut, false, 0.25f, 0.09084506f}, EaseCase{Method::EaseInOut, true, 0.25f, 0.01650565f},
        EaseCase{Method::EaseInOut, true, 0.75f, 0.98349435f}, EaseCase{Method::BounceIn, false, 0.2f, 0.3025f},
        EaseCase{Method::BounceIn, false, 0.5f, 0.765625f}, EaseCase{Method::BounceOut, false, 0.0f, 0.0f},
        EaseCase{Method::BounceOut, false, -0.5f, 0.0f}));

// Compared without a tolerance, unlike the table above, so a result that is off by one rounding
// step fails.
TEST(BounceTest, BounceOfOneIsExactlyOne) { EXPECT_EQ(GUI_Tweener::BounceLogic(1.0f), 1.0f); }

TEST(CurveTest, DefaultCurveMapsTheUnitRangeToItselfAndHoldsItsEnds)
{
    const AnimationCurve curve = AnimationCurve::Identity();
    for (float t : {0.0f, 0.1f, 0.29289322f, 0.5f, 0.9f, 1.0f})
        EXPECT_NEAR(curve.Evaluate(t), t, 1e-6f) << t;
    // Outside its keys the curve returns the value of the nearest end key and does not
    // extrapolate.
    EXPECT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 1.0f);
}

TEST_F(TweenTest, CurveIsAppliedAfterTheEasing)
{
    ProbeTween* probe = Probe(1.0f, Style::Once);
    probe->method = Method::EaseIn;
    // A key is time, value, incoming tangent and outgoing tangent; a slope of 2 throughout makes
    // the curve a straight doubling. The order of the two steps matters: easing first gives 2 *
    // 0.2929 = 0.5858, while the curve first would turn 0.5 into 1. The result is passed on even
    // where it exceeds 1.
    probe->animationCurve = AnimationCurve({{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 2.0f, 2.0f, 2.0f}}); // v -> 2v
    probe->Sample(0.5f, false);
    EXPECT_NEAR(probe->samples.back(), 2.0f * 0.29289322f, 1e-5f);
    // Without a curve the eased factor is passed on as it is.
    probe->animationCurve.reset();
    probe->Sample(0.5f, false);
    EXPECT_NEAR(probe->samples.back(), 0.29289322f, 1e-6f);
}

// The typed Begin operations, each checked the same way.
struct BeginCase {
    const char* name;
    // Brings the differing Begin overloads to one signature, so that the same test body can run
    // them all.
    std::function<GUI_Tweener*(Engine::GameObject*, float, GUI_Tweener::Callback)> begin;
    // Reads the property in the space the tween is meant to write, local or world.
    std::function<Engine::Vector3(Engine::GameObject*)> read;
    Engine::Vector3 target;
};

// The lambdas take the target by copy because they are called after this function has returned.
std::vector<BeginCase> BeginCases()
{
    const Engine::Vector3 target{4.0f, 8.0f, 2.0f};
    return {
        {"Position",
         [target](Engine::GameObject* go, float d, GUI_Tweener::Callback cb) {
             return GUI_TweenPosition::Begin(go, d, target, Method::Linear, Style::Once, std::move(cb));
         },
         [](Engine::GameObject* go) { return go->transform()->LocalPosition(); }, target},
        {"WorldPosition",
         [target](Engine::GameObject* go, float d, GUI_Tweener::Callback cb) {
             // The extra true selects the overload that works on the world position.
             return GUI_TweenPosition::Begin(go, d, target, true, Method::Linear, Style::Once, std::move(cb));
         },
         [](Engine::GameObject* go) { return go->transform()->Position(); }, target},
        {"Scale",
         [target](Engine::GameObject* go, float d, GUI_Tweener::Callback cb) {
             return GUI_TweenScale::Begin(go, d, target, Method::Linear, Style::Once, std::move(cb));
         },
         [](Engine::GameObject* go) { return go->transform()->LocalScale(); }, target},
        {"Rotation",
         [](Engine::GameObject* go, float d, GUI_Tweener::Callback cb) {
             return GUI_TweenRotation::Begin(go, d, {0.0f, 0.0f, 90.0f}, Method::Linear, Style::Once, std::move(cb));
         },
         [](Engine::GameObject* go) { return go->transform()->LocalEulerAngles(); },
         {0.0f, 0.0f, 90.0f}},
    };
}

TEST_F(TweenTest, BeginRunsFromTheCurrentValueToTheTarget)
{
    for (const BeginCase& c : BeginCases()) {
        Engine::GameObject* parent = Engine::GameObject::Create("Parent");
        // The offset parent makes local and world x differ by 100, so a tween that mixed up the
        // two spaces would miss its target.
        parent->transform()->SetLocalPosition({100.0f, 0.0f, 0.0f});
        Engine::GameObject* go = Engine::GameObject::Create(c.name, parent->transform());
        int calls = 0;
        GUI_Tweener* tween = c.begin(go, 1.0f, [&calls] { ++calls; });
        ASSERT_NE(tween, nullptr) << c.name;
        EXPECT_TRUE(tween->Enabled()) << c.name;
        // Three steps are needed for a run of one second: the second lands exactly on 1, and the
        // third goes past it and ends the run.
        Engine::FrameLoop::Step(0.5, 3);
        EXPECT_EQ(calls, 1) << c.name;
        const Engine::Vector3 v = c.read(go);
        EXPECT_NEAR(v.x, c.target.x, 1e-4f) << c.name;
        EXPECT_NEAR(v.y, c.target.y, 1e-4f) << c.name;
        EXPECT_NEAR(v.z, c.target.z, 1e-4f) << c.name;
        // The finished tween is disabled by now but is still found and started again, so repeated
        // calls don't pile up components.
        EXPECT_EQ(c.begin(go, 1.0f, {}), tween) << c.name << ": a second Begin takes the same tween";
        Engine::Destroy(parent);
        // Lets a frame pass after the destruction before the next case builds its objects.
        Engine::FrameLoop::Step(0.01);
    }
}

TEST_F(TweenTest, BeginWithoutDurationJumpsToTheEndAndRunsItsCallback)
{
    for (float d : {0.0f, -1.0f}) {
        for (const BeginCase& c : BeginCases()) {
            Engine::GameObject* go = Engine::GameObject::Create(c.name);
            int calls = 0;
            // With a duration of zero or less, Begin does everything before it returns: the target
            // is set, the callback has run and the tween is disabled. The checks below therefore
            // come before the first frame.
            GUI_Tweener* tween = c.begin(go, d, [&calls] { ++calls; });
            ASSERT_NE(tween, nullptr) << c.name;
            EXPECT_EQ(calls, 1) << c.name << " " << d;
            EXPECT_FALSE(tween->Enabled()) << c.name << " " << d;
            const Engine::Vector3 v = c.read(go);
            EXPECT_NEAR(v.x, c.target.x, 1e-4f) << c.name;
            EXPECT_NEAR(v.z, c.target.z, 1e-4f) << c.name;
            // A later frame must not run the callback a second time.
            Engine::FrameLoop::Step(0.5);
            EXPECT_EQ(calls, 1) << c.name << " " << d;
            Engine::Destroy(go);
        }
    }
}

TEST_F(TweenTest, BeginOnNoObjectGivesNone)
{
    EXPECT_EQ(GUI_TweenScale::Begin(nullptr, 1.0f, {2.0f, 2.0f, 2.0f}), nullptr);
}

TEST_F(TweenTest, PositionPlayFromWhereItIsKeepsTheFactor)
{
    Engine::GameObject* go = Engine::GameObject::Create("Mover");
    auto* tween = go->AddComponent<GUI_TweenPosition>();
    tween->SetEnabled(false);
    tween->Play(Engine::Vector3{0.0f, 0.0f, 0.0f}, Engine::Vector3{10.0f, 0.0f, 0.0f}, {});
    Engine::FrameLoop::Step(0.5);
    EXPECT_NEAR(go->transform()->LocalPosition().x, 5.0f, 1e-4f);
    // The overload with a target alone takes the present position as the new start but leaves the
    // factor at 0.5. The next frame therefore computes from 0.75 of the new way, and y goes from 0
    // to 20 * 0.75 = 15 in one frame.
    tween->Play(Engine::Vector3{5.0f, 20.0f, 0.0f}, {});
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.5f);
    EXPECT_EQ(tween->from, (Engine::Vector3{5.0f, 0.0f, 0.0f}));
    Engine::FrameLoop::Step(0.25);
    EXPECT_NEAR(go->transform()->LocalPosition().x, 5.0f, 1e-4f);
    EXPECT_NEAR(go->transform()->LocalPosition().y, 15.0f, 1e-4f);
}

// No Play is called: an enabled tween starts by itself once the template is instantiated. This
// also covers how the fields are read, with the style given as a number and the curve as rows of
// four numbers per key.
TEST_F(TweenTest, TemplateFieldsSetUpATweenThatRunsWhenWoken)
{
    const nlohmann::json object = nlohmann::json::parse(R"(
      {"name": "Pulse", "components": [
        {"class": "GUI_TweenScale", "fields": {
          "method": 0, "style": 2, "duration": 0.5, "delay": 0.0, "steeperCurves": false,
          "animationCurve": [[0, 0, 2, 2], [1, 2, 2, 2]],
          "from": [1, 1, 1], "to": [3, 3, 1]}}]})");
    Engine::GameObject* go = Engine::Template("Inline/Pulse", object).Instantiate();
    ASSERT_NE(go, nullptr);
    auto* tween = go->GetComponent<GUI_TweenScale>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->style, Style::PingPong);
    // With a duration of 0.5 a step of 0.125 moves the factor by 0.25.
    Engine::FrameLoop::Step(0.125, 2); // factor 0.5, doubled by the curve: the end value
    EXPECT_NEAR(go->transform()->LocalScale().x, 3.0f, 1e-4f);
    Engine::FrameLoop::Step(0.125, 3); // 1.0, then back to 0.75
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.75f);
    // The negative rate shows that PingPong has turned the run round: 1.25 was reflected to 0.75.
    EXPECT_LT(tween->mAmountPerDelta, 0.0f);
}

} // namespace
