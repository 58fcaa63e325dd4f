#pragma once

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "ui/ESliderStage.h"

#include <memory>
#include <vector>

// A bar split into up to three stages side by side (the three team scores
// of the battle screen): each stage is at least StageMinWidth wide, with
// StageGapWidth between stages, and shares the rest of the container's
// width by its value.
class GUI_MultipleStageSlider : public Engine::Behaviour {
public:
    ESliderStage StageType = ESliderStage::Trible;
    Engine::Ref<Engine::RectTransform> StageContainer;
    std::vector<Engine::Ref<Engine::Image>> StageImage;
    std::vector<Engine::Ref<Engine::Text>> StageProgressText;
    float StageMinWidth = 0.0f;
    float StageGapWidth = 0.0f;

    void SetStageSprite(std::shared_ptr<const Engine::Sprite> stage1, std::shared_ptr<const Engine::Sprite> stage2,
                        std::shared_ptr<const Engine::Sprite> stage3);
    void SetStageSprite(int stage, std::shared_ptr<const Engine::Sprite> sprite);

    // Values are clamped so that the stages together do not pass maxValue.
    // With competition and no maximum every stage gets an equal share; a
    // maximum of 0 without competition leaves the widths as they are.
    void SetStageData(ESliderStage stageType, int maxValue, int stage1, int stage2, int stage3, bool competition);
    void SetStageData(ESliderStage stageType, float maxValue, float stage1, float stage2, float stage3,
                      bool competition);

    bool _InitDone = false;
    std::vector<Engine::Ref<Engine::RectTransform>> _StageRect;

private:
    void Init();
    void SingleStage(float maxValue, float a);
    void DoubleStage(float maxValue, float a, float b, bool competition);
    void TribleStage(float maxValue, float a, float b, float c, bool competition);
    void FillStage(int stage, float maxValue, float value, bool competition, int total);
    void FillText(int stage, float value);
    void AdjustStagePos(int stage);
};
