/*
 * Checks three UI helpers: playing all tweeners of an object, cutting a string to a length and
 * measuring a label's text. The tweener helper is a template, so a fake with the members it uses
 * can replace the real class; the fake stores the finish callback instead of running it, which
 * lets a test see who received it and decide when it fires. The string cases come from a parameter
 * table, and the width cases are computed from the engine's own text metrics.
 */
#include "WindowTestSupport.h"

#include "engine/TextMetrics.h"
#include "ui/UIHelper.h"

namespace uitest {
namespace {

using Engine::GameObject;

// Stands in for a tweener: records how it was played.
class FakeTweener : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;
    float delay = 0.0f;
    float duration = 1.0f;
    std::vector<std::string> calls;
    // Stays empty when Play was handed no callback, which is how the tests tell the chosen tweener
    // from the others.
    Callback given;

    void Play(bool forward, Callback onfinished)
    {
        calls.push_back(forward ? "Play forward" : "Play reverse");
        given = std::move(onfinished);
    }
    void ResetToBeginning() { calls.push_back("Reset"); }
};

class UIHelperTest : public WindowFixture {
protected:
    FakeTweener* AddTweener(GameObject* o, float delay, float duration)
    {
        auto* t = o->AddComponent<FakeTweener>();
        t->delay = delay;
        t->duration = duration;
        return t;
    }
};

TEST_F(UIHelperTest, AnObjectWithoutTweenersIsOnlyActivated)
{
    GameObject* o = GameObject::Create("Plain");
    // Starts inactive so that the activation can be seen. With no tweener to finish, the callback
    // is not called either.
    o->SetActive(false);
    bool called = false;
    UIHelper::PlayTweenerAni<FakeTweener>(
        o, [&] { called = true; }, true, true);
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_FALSE(called);
}

TEST_F(UIHelperTest, TheLongestTweenerGetsTheCallbackTheFirstOfEquals)
{
    GameObject* o = GameObject::Create("Panel");
    // Delay and duration count together: 0.5 + 1.0 equals 1.0 + 0.5, so this tweener and the
    // child's tie at 1.5 and the parent's, found first, wins.
    FakeTweener* first = AddTweener(o, 0.5f, 1.0f);
    GameObject* child = GameObject::Create("Child", o->transform());
    FakeTweener* second = AddTweener(child, 1.0f, 0.5f);
    GameObject* hiddenChild = GameObject::Create("Hidden", o->transform());
    // At 10 seconds in total this one would take the callback if inactive children were counted.
    FakeTweener* hidden = AddTweener(hiddenChild, 5.0f, 5.0f);
    hiddenChild->SetActive(false);

    int calls = 0;
    UIHelper::PlayTweenerAni<FakeTweener>(
        o, [&] { ++calls; }, false, true);
    ASSERT_TRUE(first->given);
    EXPECT_FALSE(second->given);
    EXPECT_TRUE(hidden->calls.empty()); // inactive descendants are left out
    // The order matters here: Play sets the direction first, then the reset follows.
    EXPECT_EQ(first->calls, (std::vector<std::string>{"Play reverse", "Reset"}));
    EXPECT_EQ(second->calls, (std::vector<std::string>{"Play reverse", "Reset"}));
    first->given();
    EXPECT_EQ(calls, 1);
}

TEST_F(UIHelperTest, WithoutChildrenOnlyTheObjectsOwnTweenersPlay)
{
    GameObject* o = GameObject::Create("Panel");
    FakeTweener* own = AddTweener(o, 0.0f, 0.2f);
    // Longer than the parent's own tweener, so it would receive the callback if the last argument,
    // false, did not leave children out.
    FakeTweener* child = AddTweener(GameObject::Create("Child", o->transform()), 0.0f, 3.0f);
    UIHelper::PlayTweenerAni<FakeTweener>(
        o, [] {}, true, false);
    EXPECT_TRUE(own->given);
    EXPECT_TRUE(child->calls.empty());
}

struct LimitCase {
    std::string text;
    int limit;
    std::string expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of LimitCase;
// otherwise a failure shows the parameter as raw bytes.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.text << " / " << c.limit; }

class LimitCharacterTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LimitCharacterTest, CutsToTheLimit)
{
    EXPECT_EQ(UIHelper::LimitCharacter(GetParam().text, GetParam().limit), GetParam().expected);
}

// The limit counts 16-bit units, not bytes. "a\U0001F600b" has 1 + 2 + 1 of them: a limit of 2
// falls inside the pair and drops it whole, a limit of 3 keeps it.
INSTANTIATE_TEST_SUITE_P(Cases, LimitCharacterTest,
                         ::testing::Values(LimitCase{"abcdef", 3, "abc"}, LimitCase{"abc", 3, "abc"},
                                           LimitCase{"ab", 3, "ab"}, LimitCase{"", 0, ""},
                                           LimitCase{"名字很长", 2, "名字"},
                                           // a code point of two 16-bit units is not split
                                           LimitCase{"a\U0001F600b", 2, "a"},
                                           LimitCase{"a\U0001F600b", 3, "a\U0001F600"}));

class GetTextLengthTest : public WindowFixture {};

// Markup is not measured; the letter a colour tag wraps is shown, so it is.
TEST_F(GetTextLengthTest, CountsOnlyCharactersOutsideTagsFromFive)
{
    auto* text = GameObject::Create("Label")->AddComponent<Engine::Text>();
    text->FontSize = 20;
    const int one = static_cast<int>(std::lround(Engine::TextMetrics::Width("a", 20)));
    // With a width of zero each expectation below would shrink to 5 and the test would prove
    // nothing.
    ASSERT_GT(one, 0);
    EXPECT_EQ(UIHelper::GetTextLength(text, ""), 5);
    // Five is the base that even empty or missing text returns; the three plain letters and the
    // wrapped d add one width each.
    EXPECT_EQ(UIHelper::GetTextLength(text, "abc<color=#ff0000>d</color>"), 5 + 4 * one);
    EXPECT_EQ(UIHelper::GetTextLength(text, "<b></b>"), 5);
    EXPECT_EQ(UIHelper::GetTextLength(text, "abcd"), 5 + 4 * one);
    EXPECT_EQ(UIHelper::GetTextLength(nullptr, "abcd"), 5);
}

} // namespace
} // namespace uitest
