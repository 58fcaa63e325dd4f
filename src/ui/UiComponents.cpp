#include "ui/UiComponents.h"

#include "engine/ClassRegistry.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/GUI_ErrorTip.h"
#include "ui/GUI_MessageBox.h"
#include "ui/GUI_MessageTip.h"
#include "ui/GUI_Root.h"
#include "ui/GUI_TweenAlpha.h"
#include "ui/GUI_TweenPosition.h"
#include "ui/GUI_TweenRotation.h"
#include "ui/GUI_TweenScale.h"
#include "ui/GUI_Tweener.h"
#include "ui/GUI_Window.h"
#include "ui/UIDepth.h"

namespace {

void RegisterTweens()
{
    using Engine::ClassRegistry;
    ClassRegistry::Register<GUI_Tweener>("GUI_Tweener")
        .Field("method", &GUI_Tweener::method)
        .Field("style", &GUI_Tweener::style)
        .Field("animationCurve", &GUI_Tweener::animationCurve)
        .Field("delay", &GUI_Tweener::delay)
        .Field("duration", &GUI_Tweener::duration)
        .Field("steeperCurves", &GUI_Tweener::steeperCurves);
    ClassRegistry::Register<GUI_TweenAlpha>("GUI_TweenAlpha")
        .Inherit<GUI_Tweener>()
        .Field("from", &GUI_TweenAlpha::from)
        .Field("to", &GUI_TweenAlpha::to)
        .Field("TweenType", &GUI_TweenAlpha::TweenType)
        .Field("_TargetCountType", &GUI_TweenAlpha::_TargetCountType);
    ClassRegistry::Register<GUI_TweenPosition>("GUI_TweenPosition")
        .Inherit<GUI_Tweener>()
        .Field("from", &GUI_TweenPosition::from)
        .Field("to", &GUI_TweenPosition::to)
        .Field("worldSpace", &GUI_TweenPosition::worldSpace);
    ClassRegistry::Register<GUI_TweenRotation>("GUI_TweenRotation")
        .Inherit<GUI_Tweener>()
        .Field("from", &GUI_TweenRotation::from)
        .Field("to", &GUI_TweenRotation::to);
    ClassRegistry::Register<GUI_TweenScale>("GUI_TweenScale")
        .Inherit<GUI_Tweener>()
        .Field("from", &GUI_TweenScale::from)
        .Field("to", &GUI_TweenScale::to);
}

// The message windows, after GUI_Window (their fields build on its).
void RegisterMessageWindows()
{
    using Engine::ClassRegistry;
    ClassRegistry::Register<GUI_ErrorTip>("GUI_ErrorTip")
        .Inherit<GUI_Window>()
        .Field("Content", &GUI_ErrorTip::Content)
        .Field("TweenAlpha", &GUI_ErrorTip::TweenAlpha)
        .Field("TweenScale", &GUI_ErrorTip::TweenScale)
        .Field("TweenPostion", &GUI_ErrorTip::TweenPostion)
        .Method("BeginShow", &GUI_ErrorTip::BeginShow);
    ClassRegistry::Register<GUI_MessageTip>("GUI_MessageTip")
        .Inherit<GUI_Window>()
        .Field("Content", &GUI_MessageTip::Content)
        .Field("TweenAlpha", &GUI_MessageTip::TweenAlpha)
        .Field("TweenScale", &GUI_MessageTip::TweenScale)
        .Field("TweenPostion", &GUI_MessageTip::TweenPostion)
        .Method("BeginShow", &GUI_MessageTip::BeginShow);
    ClassRegistry::Register<GUI_MessageBox>("GUI_MessageBox")
        .Inherit<GUI_Window>()
        .Field("Title", &GUI_MessageBox::Title)
        .Field("Message", &GUI_MessageBox::Message)
        .Field("ConfirmLabel", &GUI_MessageBox::ConfirmLabel)
        .Field("CancelLabel", &GUI_MessageBox::CancelLabel)
        .Field("ConfirmIcon", &GUI_MessageBox::ConfirmIcon)
        .Field("CancelIcon", &GUI_MessageBox::CancelIcon)
        .Method("Confirm", &GUI_MessageBox::Confirm)
        .Method("Cancel", &GUI_MessageBox::Cancel)
        .Method("OnButtonCloseClicked", &GUI_MessageBox::OnButtonCloseClicked);
}

} // namespace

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
    RegisterTweens();
    RegisterMessageWindows();
}
