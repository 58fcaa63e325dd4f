#include "ui/UiComponents.h"

#include "engine/ClassRegistry.h"
#include "engine/PresentationComponents.h"
#include "ui/GUI_MultipleStageSlider.h"
#include "ui/GUI_Root.h"
#include "ui/GUI_Window.h"
#include "ui/LirnSpriteAnimation.h"
#include "ui/UIDepth.h"

void RegisterUiComponents()
{
    using Engine::ClassRegistry;
    // Window classes take these fields over with .Inherit<GUI_Window>().
    ClassRegistry::Register<GUI_Window>("GUI_Window")
        .Field("CloseOnEscape", &GUI_Window::CloseOnEscape)
        .Field("Sound", &GUI_Window::Sound)
        .Field("Delay", &GUI_Window::Delay)
        .Field("Order", &GUI_Window::Order)
        .Field("isDontDestroyOnLoad", &GUI_Window::isDontDestroyOnLoad)
        .Method("OnEscape", &GUI_Window::OnEscape)
        .Method("HideWindow", &GUI_Window::HideWindow);
    ClassRegistry::Register<GUI_Root>("GUI_Root")
        .Field("_UICamera", &GUI_Root::_UICamera)
        .Field("_ScreenScaler", &GUI_Root::_ScreenScaler);
    ClassRegistry::Register<UIDepth>("UIDepth").Field("order", &UIDepth::order).Field("isUI", &UIDepth::isUI);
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
