#include "ui/UiComponents.h"

#include "engine/ClassRegistry.h"
#include "engine/PresentationComponents.h"
#include "ui/GUI_MultipleStageSlider.h"
#include "ui/LirnSpriteAnimation.h"

using Engine::ClassRegistry;

void RegisterUiComponents()
{
    ClassRegistry::Register<GUI_MultipleStageSlider>("GUI_MultipleStageSlider")
        .Field("StageType", &GUI_MultipleStageSlider::StageType)
        .Field("StageContainer", &GUI_MultipleStageSlider::StageContainer)
        .Field("StageImage", &GUI_MultipleStageSlider::StageImage)
        .Field("StageProgressText", &GUI_MultipleStageSlider::StageProgressText)
        .Field("StageMinWidth", &GUI_MultipleStageSlider::StageMinWidth)
        .Field("StageGapWidth", &GUI_MultipleStageSlider::StageGapWidth);
    ClassRegistry::Register<LirnSpriteAnimation>("LirnSpriteAnimation")
        .Field("FPS", &LirnSpriteAnimation::FPS)
        .Field("SpriteFrames", &LirnSpriteAnimation::SpriteFrames)
        .Field("AutoPlay", &LirnSpriteAnimation::AutoPlay)
        .Field("Loop", &LirnSpriteAnimation::Loop)
        .Method("Play", &LirnSpriteAnimation::Play)
        .Method("PlayReverse", &LirnSpriteAnimation::PlayReverse)
        .Method("Pause", &LirnSpriteAnimation::Pause)
        .Method("Resume", &LirnSpriteAnimation::Resume)
        .Method("Stop", &LirnSpriteAnimation::Stop)
        .Method("Rewind", &LirnSpriteAnimation::Rewind);
}
