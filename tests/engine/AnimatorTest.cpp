/*
 * Checks animators by the names they report: the current state, the last transition and the
 * current clip. The tests put a controller loaded from the resources on a new object, change
 * parameters or play a state by hand, step the fixture's frames and read the names back.
 * Parameters act only when a frame runs, so the number of frames between a change and a check is
 * part of what is tested. Faulty controllers and unknown parameters are checked through the errors
 * and warnings the fixture gathers.
 */
#include "PresentationFixture.h"

#include "engine/Animator.h"
#include "engine/AnimatorOverrideController.h"

#include <functional>

namespace EngineTest {
namespace {

using Engine::Animator;
using Engine::AnimatorController;

class AnimatorTest : public PresentationFixture {
protected:
    // Each call makes a new object, so no parameter or waiting trigger carries over from an
    // earlier one. A controller that fails to load arrives as null and leaves the animator without
    // one.
    Animator* Make(const std::string& controller)
    {
        auto* animator = Engine::GameObject::Create("Body")->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(Engine::Resources::Load<AnimatorController>(controller));
        return animator;
    }
};

TEST_F(AnimatorTest, ParametersFireTransitions)
{
    // The expected state and transition are those after a single frame; an empty transition name
    // means that none was taken.
    struct Case {
        const char* name;
        std::function<void(Animator&)> act;
        const char* state;
        const char* transition;
    };
    const Case cases[] = {
        {"nothing set", [](Animator&) {}, "Idle", ""},
        {"a trigger", [](Animator& a) { a.SetTrigger("Hit"); }, "Hurt", "IdleToHurt"},
        {"a float above", [](Animator& a) { a.SetFloat("Speed", 2); }, "Run", "IdleToRun"},
        {"a float not above", [](Animator& a) { a.SetFloat("Speed", 0.1f); }, "Idle", ""},
        {"a bool off", [](Animator& a) { a.SetBool("Grounded", false); }, "Fly", "IdleToFly"},
        {"any state first",
         [](Animator& a) {
             // Both IdleToHurt and AnyToDead could fire in this frame; the transition from any
             // state wins.
             a.SetTrigger("Hit");
             a.SetTrigger("Die");
         },
         "Dead", "AnyToDead"},
        {"a reset trigger",
         [](Animator& a) {
             a.SetTrigger("Hit");
             a.ResetTrigger("Hit");
         },
         "Idle", ""},
        {"played by hand", [](Animator& a) { a.Play("Fly"); }, "Fly", ""},
        {"played, then left", [](Animator& a) { a.Play("Run"); }, "Idle", "RunToIdle"},
        {"an unknown state", [](Animator& a) { a.Play("Swim"); }, "Idle", ""},
        {"disabled",
         [](Animator& a) {
             // A disabled animator does not evaluate its transitions, so even a set trigger leaves
             // it in Idle.
             a.SetEnabled(false);
             a.SetTrigger("Hit");
         },
         "Idle", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator* animator = Make("Anim/Body");
        ASSERT_TRUE(animator->HasController());
        EXPECT_EQ(animator->CurrentStateName(), "Idle");
        // One frame is enough to leave a state played by hand: Run is entered at once, and as
        // Speed was not raised, RunToIdle fires in the frame.
        c.act(*animator);
        Frame();
        EXPECT_EQ(animator->CurrentStateName(), c.state);
        EXPECT_EQ(animator->LastTransitionName(), c.transition);
        Engine::Destroy(animator->gameObject());
    }
    // Playing an unknown state is among the cases, so it must not count as an error either.
    EXPECT_TRUE(errors.empty());
}

TEST_F(AnimatorTest, TriggersWaitUntilUsedAndExitTimesEndStates)
{
    Animator* animator = Make("Anim/Body");
    animator->SetFloat("Speed", 1);
    Frame();
    ASSERT_EQ(animator->CurrentStateName(), "Run");
    animator->SetTrigger("Hit"); // nothing from Run uses it: it waits
    Frame(3);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    // One transition is taken per frame: the first frame goes from Run to Idle, and only the
    // second lets the waiting trigger lead on to Hurt.
    animator->SetFloat("Speed", 0);
    Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Hurt");
    EXPECT_EQ(animator->CurrentClipName(), "Player_Hurt");
    Frame(14); // 0.25 s runs one length of the clip at 1/60 s a frame
    EXPECT_EQ(animator->CurrentStateName(), "Hurt");
    // 14 frames are 0.233 s, short of the clip's 0.25 s; two more make 0.267 s, past its end.
    Frame(2);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(animator->LastTransitionName(), "HurtToIdle");
    Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Idle"); // the trigger was used up
}

TEST_F(AnimatorTest, AnOverrideControllerReplacesClipsByName)
{
    auto skin = Engine::Resources::Load<AnimatorController>("Anim/Skin");
    ASSERT_NE(skin, nullptr);
    auto* override = dynamic_cast<const Engine::AnimatorOverrideController*>(skin.get());
    ASSERT_NE(override, nullptr);
    // Compares pointers, so the override must share the very controller that loading the base path
    // gives.
    EXPECT_EQ(override->BaseController(), Engine::Resources::Load<AnimatorController>("Anim/Body"));

    Animator* animator = Make("Anim/Skin");
    EXPECT_EQ(animator->CurrentClipName(), "Player_LandIdle"); // kept
    animator->SetFloat("Speed", 1);
    Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    EXPECT_EQ(animator->CurrentClipName(), "Skin2_LandRun"); // replaced by clip name
    // Speed goes back to 0 first, or the animator would run on from Idle to Run once Hurt has
    // ended. Play switches the state at once, so the clip can be read before a frame.
    animator->SetFloat("Speed", 0);
    animator->Play("Hurt");
    EXPECT_EQ(animator->CurrentClipName(), "Skin2_Hurt"); // replaced by state name
    Frame(20);                                            // 1/3 s: the new clip lasts 0.5 s
    EXPECT_EQ(animator->CurrentStateName(), "Hurt");
    // 32 frames in all are 0.533 s, past the 0.5 s of the new clip. After the first 20 the base
    // clip's 0.25 s were already over, so the exit time follows the replacing clip.
    Frame(12);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    animator->SetRuntimeAnimatorController(nullptr);
    EXPECT_FALSE(animator->HasController());
    EXPECT_EQ(animator->CurrentStateName(), "");
    // A frame without a controller must pass without an error.
    Frame();
    EXPECT_TRUE(errors.empty());
}

TEST_F(AnimatorTest, AFaultyControllerIsNoneWithAnErrorNamingIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Anim/BadOverride", "\"Player_Swim\": Anim/Body has no clip or state of that name"},
        {"Anim/BadTransition", "no state \"Gone\""},
    };
    for (const auto& [path, fault] : cases) {
        SCOPED_TRACE(path);
        // Emptied for each case, so that the single error counted below belongs to this path.
        errors.clear();
        EXPECT_EQ(Engine::Resources::Load<AnimatorController>(path), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(fault), std::string::npos) << errors[0];
    }
}

TEST_F(AnimatorTest, UnknownParametersAreLoggedOnce)
{
    Animator* animator = Make("Anim/Body");
    animator->SetTrigger("Jump");
    animator->SetTrigger("Jump");
    animator->SetBool("Hit", true); // a trigger, not a bool
    EXPECT_FALSE(animator->GetBool("Hit"));
    // One warning for Jump, though it was set twice, and one for Hit used as a bool; reading Hit
    // back adds none.
    EXPECT_EQ(warnings.size(), 2u);
}

} // namespace
} // namespace EngineTest
