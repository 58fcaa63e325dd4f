/*
 * Draws up to three values as bars side by side in StageContainer, each with a whole-number text.
 * SetStageData clamps the values so that together they stay within the maximum, then fills stages
 * 0 to 2 in turn: text, width, position. That order matters, because a bar is placed after the
 * widths of the bars before it. The rects come from StageImage and are collected once, on the
 * first SetStageData.
 */
#include "ui/GUI_MultipleStageSlider.h"

#include <cmath>
#include <limits>
#include <string>

namespace {
// Below the minimum: the minimum; else above the maximum: the maximum (so a
// maximum below the minimum wins over a value above it).
float ClampValue(float value, float min, float max)
{
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

// The value truncated toward zero, as the stage texts show it.
std::string WholeText(float value)
{
    if (!std::isfinite(value))
        return "0";
    const double whole = std::trunc(static_cast<double>(value));
    // The maximum rounds up to 2^63 as a double, which no longer fits, so >= is needed to keep the
    // cast below defined.
    if (whole >= static_cast<double>(std::numeric_limits<long long>::max()) ||
        whole <= static_cast<double>(std::numeric_limits<long long>::min()))
        return "0";
    return std::to_string(static_cast<long long>(whole));
}
} // namespace

void GUI_MultipleStageSlider::SetStageSprite(std::shared_ptr<const Engine::Sprite> stage1,
                                             std::shared_ptr<const Engine::Sprite> stage2,
                                             std::shared_ptr<const Engine::Sprite> stage3)
{
    SetStageSprite(0, std::move(stage1));
    SetStageSprite(1, std::move(stage2));
    SetStageSprite(2, std::move(stage3));
}

void GUI_MultipleStageSlider::SetStageSprite(int stage, std::shared_ptr<const Engine::Sprite> sprite)
{
    if (stage < 0 || stage >= static_cast<int>(StageImage.size()))
        return;
    if (Engine::Image* image = StageImage[static_cast<std::size_t>(stage)].Get())
        image->SetSprite(std::move(sprite));
}

void GUI_MultipleStageSlider::SetStageData(ESliderStage stageType, int maxValue, int stage1, int stage2, int stage3,
                                           bool competition)
{
    SetStageData(stageType, static_cast<float>(maxValue), static_cast<float>(stage1), static_cast<float>(stage2),
                 static_cast<float>(stage3), competition);
}

void GUI_MultipleStageSlider::SetStageData(ESliderStage stageType, float maxValue, float stage1, float stage2,
                                           float stage3, bool competition)
{
    Init();
    // Each stage gets what the earlier ones left: with a maximum of 100, stages of 60, 50 and 20
    // become 60, 40 and 0.
    const float a = ClampValue(stage1, 0.0f, maxValue);
    const float b = ClampValue(stage2, 0.0f, maxValue - a);
    const float c = ClampValue(stage3, 0.0f, maxValue - a - b);
    switch (stageType) {
    case ESliderStage::Single: SingleStage(maxValue, a); break;
    case ESliderStage::Double: DoubleStage(maxValue, a, b, competition); break;
    case ESliderStage::Trible: TribleStage(maxValue, a, b, c, competition); break;
    }
}

void GUI_MultipleStageSlider::Init()
{
    if (_InitDone)
        return;
    _StageRect.clear();
    // A missing image still adds an empty entry, so that index and stage number stay equal. Images
    // assigned after this run are not picked up while _InitDone is set.
    for (const Engine::Ref<Engine::Image>& image : StageImage)
        _StageRect.emplace_back(image ? image->rectTransform() : nullptr);
    _InitDone = true;
}

void GUI_MultipleStageSlider::SingleStage(float maxValue, float a)
{
    FillStage(0, maxValue, a, false, 1);
    // Unused stages are filled with 0, so their texts read "0" instead of an old value.
    FillStage(1, maxValue, 0.0f, false, 1);
    FillStage(2, maxValue, 0.0f, false, 1);
}

void GUI_MultipleStageSlider::DoubleStage(float maxValue, float a, float b, bool competition)
{
    FillStage(0, maxValue, a, competition, 2);
    FillStage(1, maxValue, b, competition, 2);
    FillStage(2, maxValue, 0.0f, competition, 2);
}

void GUI_MultipleStageSlider::TribleStage(float maxValue, float a, float b, float c, bool competition)
{
    FillStage(0, maxValue, a, competition, 3);
    FillStage(1, maxValue, b, competition, 3);
    FillStage(2, maxValue, c, competition, 3);
}

void GUI_MultipleStageSlider::FillStage(int stage, float maxValue, float value, bool competition, int total)
{
    // Written before the value can be replaced below, so the text shows the real number.
    FillText(stage, value);
    if (stage >= static_cast<int>(_StageRect.size()) || stage >= static_cast<int>(StageType))
        return;
    // A competition without a maximum is drawn as an even split: with a total of 2, a bar gets 1/2
    // of the shared width.
    if (maxValue <= 0.0f && competition) {
        value = 1.0f;
        maxValue = static_cast<float>(total);
    }
    Engine::RectTransform* rect = _StageRect[static_cast<std::size_t>(stage)].Get();
    // Without a maximum there is no share to show: the width stays.
    if (rect == nullptr || !StageContainer || !(maxValue > 0.0f))
        return;
    // Two gaps and three minimum widths are set aside whatever the number of stages. With a
    // container of 320, a gap of 5 and a minimum of 10, 280 is shared; 25 of 100 gives 70 + 10 =
    // 80, and a value of 0 still gives 10.
    const float shared = StageContainer->GetRect().width - 2.0f * StageGapWidth - 3.0f * StageMinWidth;
    const float width = std::floor(shared * (value / maxValue)) + StageMinWidth;
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
    AdjustStagePos(stage);
}

void GUI_MultipleStageSlider::FillText(int stage, float value)
{
    if (stage < 0 || stage >= static_cast<int>(StageProgressText.size()))
        return;
    if (Engine::Text* text = StageProgressText[static_cast<std::size_t>(stage)].Get())
        text->SetText(WholeText(value));
}

// Needs a rect for this stage, which FillStage has checked, and final widths for the earlier ones.
// With widths of 80 and 60 and a gap of 5, stage 1 gets x = 80 + 5 + 30 = 115, its middle. A
// missing earlier bar adds only its gap.
void GUI_MultipleStageSlider::AdjustStagePos(int stage)
{
    Engine::RectTransform* rect = _StageRect[static_cast<std::size_t>(stage)].Get();
    float x = 0.0f;
    for (int i = 0; i < stage; ++i) {
        if (Engine::RectTransform* earlier = _StageRect[static_cast<std::size_t>(i)].Get())
            x += earlier->GetRect().width;
        x += StageGapWidth;
    }
    x += rect->GetRect().width * 0.5f;
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}
