/*
 * Checks how a slider divides its bar among its stages and which numbers it writes on them.
 * SetStageData clamps the values, gives each stage its minimum width plus its value's part of the
 * free width, and places the stages in a row. The fixture starts the stages at a width and height
 * offset that differ from the expected results, so a stage left untouched can be told from one
 * laid out.
 */
#include "WidgetFixture.h"

#include "ui/GUI_MultipleStageSlider.h"

#include <array>

namespace WidgetTest {
namespace {

// A bar 330 wide with gaps of 10 and stages at least 20 wide: 250 to share.
class MultipleStageSliderTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        auto* canvas = MakeCanvas("Canvas");
        Engine::RectTransform* container = MakeRect("Bar", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {330, 30});
        slider = container->gameObject()->AddComponent<GUI_MultipleStageSlider>();
        slider->StageContainer = container;
        slider->StageMinWidth = 20;
        slider->StageGapWidth = 10;
        for (int i = 0; i < 3; ++i) {
            // Anchored at the bar's left edge with a centred pivot, so a stage's x is the distance
            // from that edge to its middle: a first stage 170 wide sits at 85.
            Engine::RectTransform* stage =
                MakeRect("Stage" + std::to_string(i), container, {0.0f, 0.5f}, {0.5f, 0.5f}, {50, 30}, {0, 3});
            slider->StageImage.emplace_back(stage->gameObject()->AddComponent<Engine::Image>());
            Engine::RectTransform* label = MakeRect("Text", stage, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 30});
            slider->StageProgressText.emplace_back(label->gameObject()->AddComponent<Engine::Text>());
        }
    }

    float Width(int stage) const { return slider->StageImage[stage]->rectTransform()->GetRect().width; }
    float X(int stage) const { return slider->StageImage[stage]->rectTransform()->AnchoredPosition().x; }
    float Y(int stage) const { return slider->StageImage[stage]->rectTransform()->AnchoredPosition().y; }
    std::string Shown(int stage) const { return slider->StageProgressText[stage]->GetText(); }
    std::array<float, 3> Widths() const { return {Width(0), Width(1), Width(2)}; }

    GUI_MultipleStageSlider* slider = nullptr;
};

TEST_F(MultipleStageSliderTest, ThreeScoresShareTheSpaceByValueBesideTheirMinimumWidths)
{
    // With a maximum of 10, the values 6, 3 and 1 take 150, 75 and 25 of the 250.
    slider->SetStageData(ESliderStage::Trible, 10, 6, 3, 1, true);
    EXPECT_EQ(Widths(), (std::array<float, 3>{150 + 20, 75 + 20, 25 + 20}));
    // Side by side from the left, a gap between stages, y kept.
    EXPECT_FLOAT_EQ(X(0), 85.0f);
    EXPECT_FLOAT_EQ(X(1), 170 + 10 + 47.5f);
    EXPECT_FLOAT_EQ(X(2), 170 + 10 + 95 + 10 + 22.5f);
    EXPECT_FLOAT_EQ(Y(2), 3.0f);
    EXPECT_EQ(Shown(0), "6");
    EXPECT_EQ(Shown(1), "3");
    EXPECT_EQ(Shown(2), "1");
}

TEST_F(MultipleStageSliderTest, NoScoresInACompetitionShareTheSpaceEqually)
{
    // 250 / 3 is 83.33, and the fraction is dropped, so each stage is 103 wide.
    slider->SetStageData(ESliderStage::Trible, 0, 0, 0, 0, true);
    EXPECT_EQ(Widths(), (std::array<float, 3>{83 + 20, 83 + 20, 83 + 20}));
    EXPECT_EQ(Shown(0), "0");
}

TEST_F(MultipleStageSliderTest, ValuesAreClampedSoTheStagesDoNotPassTheMaximum)
{
    slider->StageType = ESliderStage::Double;
    // 15 is cut to the maximum of 10 and takes all 250. Nothing is left for the second stage, so
    // its 4 becomes 0 and it keeps just the minimum width.
    slider->SetStageData(ESliderStage::Double, 10, 15, 4, 9, true);
    EXPECT_EQ(Width(0), 250 + 20);
    EXPECT_EQ(Width(1), 20);
    EXPECT_EQ(Width(2), 50); // beyond the slider's two stages: untouched
    EXPECT_EQ(Shown(0), "10");
    EXPECT_EQ(Shown(1), "0");
    EXPECT_EQ(Shown(2), "0");

    // The text drops the fraction instead of rounding, so 2.9 reads "2", and a negative value is
    // raised to 0.
    slider->SetStageData(ESliderStage::Trible, 10.0f, 2.9f, -3.0f, 1.0f, false);
    EXPECT_EQ(Shown(0), "2");
    EXPECT_EQ(Shown(1), "0");
}

TEST_F(MultipleStageSliderTest, NoMaximumWithoutACompetitionLeavesTheWidths)
{
    slider->SetStageData(ESliderStage::Trible, 10, 6, 3, 1, true);
    const auto before = Widths();
    // The layout is skipped but the texts are still written: 5 is clamped to the maximum of 0.
    slider->SetStageData(ESliderStage::Single, 0, 5, 0, 0, true);
    EXPECT_EQ(Widths(), before);
    EXPECT_EQ(Shown(0), "0");
    slider->SetStageData(ESliderStage::Trible, 0, 0, 0, 0, false);
    slider->SetStageData(ESliderStage::Double, -4, 1, 1, 1, false);
    EXPECT_EQ(Widths(), before);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MultipleStageSliderTest, MissingStagesAndSpritesAreLeftOut)
{
    // Both lists now end before the third stage, while the calls below still carry data for it.
    // The first two stages must get the same widths as with a full set.
    slider->StageImage.pop_back();
    slider->StageProgressText.pop_back();
    slider->SetStageSprite(nullptr, nullptr, std::make_shared<Engine::Sprite>());
    slider->SetStageSprite(-1, std::make_shared<Engine::Sprite>());
    slider->SetStageData(ESliderStage::Trible, 10, 6, 3, 1, true);
    EXPECT_EQ(Width(0), 170);
    EXPECT_EQ(Width(1), 95);
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace WidgetTest
