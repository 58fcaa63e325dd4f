// What the alpha tween fades: the UI element, a group, sprites or text meshes.
#include "ui/GUI_TweenAlpha.h"
#include "engine/CanvasGroup.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

namespace {

using TweenType = GUI_TweenAlpha::ETweenType;
using Count = GUI_TweenAlpha::ETargetCountType;

// Runs the frame loop on a clock the test moves itself, so a fade advances by exact amounts.
class TweenAlphaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        Engine::FrameLoop::Reset(&clock);
        // Raised well above the steps used here, so a frame of half a second is not cut short.
        Engine::Time::SetMaximumDeltaTime(100.0f);
    }
    // The clock is a member and dies with the fixture, so the loop is taken off it first.
    void TearDown() override { Engine::FrameLoop::Reset(nullptr); }

    // The tween is disabled so that frames don't move it; the tests call Sample directly. Fading
    // from 1 to 0 makes the expected alpha one minus the factor, so a factor of 0.25 gives 0.75.
    GUI_TweenAlpha* Fader(Engine::GameObject* go, TweenType type, Count count)
    {
        auto* tween = go->AddComponent<GUI_TweenAlpha>();
        tween->SetEnabled(false);
        tween->TweenType = type;
        tween->_TargetCountType = count;
        tween->from = 1.0f;
        tween->to = 0.0f;
        return tween;
    }

    Engine::TestClock clock;
};

TEST_F(TweenAlphaTest, SingleUiElementFadesItsOwnGraphic)
{
    Engine::GameObject* go = Engine::GameObject::Create("Panel");
    go->AddComponent<Engine::RectTransform>();
    auto* image = go->AddComponent<Engine::Image>();
    image->SetColor({1.0f, 0.5f, 0.25f, 0.8f});
    GUI_TweenAlpha* tween = Fader(go, TweenType::UI, Count::Single);
    tween->Sample(0.25f, false);
    EXPECT_FLOAT_EQ(image->FadeAlpha(), 0.75f);
    EXPECT_EQ(image->GetColor(), (Engine::Color{1.0f, 0.5f, 0.25f, 0.8f})) << "the tint stays";
    EXPECT_FLOAT_EQ(tween->Value(), 0.75f);
}

TEST_F(TweenAlphaTest, MultipleUiElementsFadeThroughAGroupAddedWhenMissing)
{
    Engine::GameObject* go = Engine::GameObject::Create("Panel");
    GUI_TweenAlpha* tween = Fader(go, TweenType::UI, Count::Multiple);
    EXPECT_EQ(go->GetComponent<Engine::CanvasGroup>(), nullptr);
    // The group is added by the first sample, not when the tween is created or set up, as the null
    // check before this line shows.
    tween->Sample(0.5f, false);
    auto* group = go->GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
}

TEST_F(TweenAlphaTest, MultipleSpritesAndTextsIncludeInactiveDescendants)
{
    Engine::GameObject* root = Engine::GameObject::Create("Effect");
    auto* own = root->AddComponent<Engine::SpriteRenderer>();
    Engine::GameObject* hidden = Engine::GameObject::Create("Hidden", root->transform());
    // Hidden before sampling, to show that the fade also reaches renderers on inactive objects.
    hidden->SetActive(false);
    auto* deep = hidden->AddComponent<Engine::SpriteRenderer>();
    deep->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto* label = hidden->AddComponent<Engine::TextMesh>();

    GUI_TweenAlpha* sprites = Fader(root, TweenType::Sprite, Count::Multiple);
    sprites->Sample(0.75f, false);
    EXPECT_FLOAT_EQ(own->GetColor().a, 0.25f);
    // Red, green and blue are kept and the alpha is replaced by 1 - 0.75 = 0.25.
    EXPECT_EQ(deep->GetColor(), (Engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
    EXPECT_FLOAT_EQ(label->GetColor().a, 1.0f) << "a sprite fade leaves texts alone";

    GUI_TweenAlpha* texts = Fader(root, TweenType::TextMesh, Count::Multiple);
    texts->from = 0.0f;
    texts->to = 0.5f;
    // At factor 1 the alpha is the value of "to", here 0.5. The label is on the inactive child, so
    // texts are searched for there as well.
    texts->Sample(1.0f, true);
    EXPECT_FLOAT_EQ(label->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(texts->Value(), 0.5f);
}

TEST_F(TweenAlphaTest, WithoutATargetNothingIsWrittenAndTheValueReadsOpaque)
{
    Engine::GameObject* go = Engine::GameObject::Create("Bare");
    for (TweenType type : {TweenType::UI, TweenType::Sprite, TweenType::TextMesh}) {
        // UI has to use Single here: with Multiple the tween would add a CanvasGroup and so have a
        // target after all.
        GUI_TweenAlpha* tween = Fader(go, type, type == TweenType::UI ? Count::Single : Count::Multiple);
        tween->Sample(0.5f, false);
        // Half way from 1 to 0 would read 0.5, so a value of 1 shows that nothing was written or
        // remembered.
        EXPECT_FLOAT_EQ(tween->Value(), 1.0f);
        Engine::Destroy(tween);
    }
}

TEST_F(TweenAlphaTest, BeginFadesFromTheCurrentAlpha)
{
    Engine::GameObject* go = Engine::GameObject::Create("Label");
    auto* text = go->AddComponent<Engine::TextMesh>();
    text->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    auto* existing = go->AddComponent<GUI_TweenAlpha>();
    existing->TweenType = TweenType::TextMesh;
    existing->SetEnabled(false);
    // Begin takes the tween already on the object and keeps its TweenType, which is why the fade
    // reaches the text mesh. The start value is read from the text's present alpha of 0.5,
    // replacing whatever "from" held.
    GUI_TweenAlpha* tween = GUI_TweenAlpha::Begin(go, 1.0f, 0.0f);
    ASSERT_EQ(tween, existing);
    EXPECT_FLOAT_EQ(tween->from, 0.5f);
    // Half of the one-second run: from 0.5 towards 0 gives 0.25.
    Engine::FrameLoop::Step(0.5);
    EXPECT_FLOAT_EQ(text->GetColor().a, 0.25f);
}

} // namespace
