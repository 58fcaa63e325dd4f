/*
 * Binds component classes to the strings that data uses for them, and their members to field,
 * property and method names. RegisterUiComponents is the way in: it registers the single
 * components itself and calls the helpers of the unnamed namespace for the lists, the tweens and
 * the message windows. A class that inherits from another class registered here comes after it, so
 * the base entry exists when Inherit asks for it. Nothing is kept here; the entries live in
 * Engine::ClassRegistry.
 */
#include "ui/UiComponents.h"

#include "engine/ClassRegistry.h"
#include "engine/Image.h"
#include "engine/LoadContext.h"
#include "engine/PresentationComponents.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "ui/ExtrScrollItem.h"
#include "ui/ExtrScrollView.h"
#include "ui/ExtrToggle.h"
#include "ui/ExtrToggleGroup.h"
#include "ui/GUI_ErrorTip.h"
#include "ui/GUI_ExtendToggleItem.h"
#include "ui/GUI_GridLayoutGroupHelper.h"
#include "ui/GUI_GroupLayoutHelper.h"
#include "ui/GUI_HorizentalSlipAutoFocus.h"
#include "ui/GUI_MessageBox.h"
#include "ui/GUI_MessageTip.h"
#include "ui/GUI_MultipleStageSlider.h"
#include "ui/GUI_Root.h"
#include "ui/GUI_ScrollItem.h"
#include "ui/GUI_TweenAlpha.h"
#include "ui/GUI_TweenPosition.h"
#include "ui/GUI_TweenRotation.h"
#include "ui/GUI_TweenScale.h"
#include "ui/GUI_Tweener.h"
#include "ui/GUI_VerticallayouGroupHelper.h"
#include "ui/GUI_Window.h"
#include "ui/LirnSpriteAnimation.h"
#include "ui/PL_LoadingUI.h"
#include "ui/UIDepth.h"

namespace {
// The pooled lists, toggle items and the recycling scroll view.
void RegisterListComponents()
{
    using Engine::ClassRegistry;
    // Registered by name alone: a template can place the component, but this entry offers no field
    // to set.
    ClassRegistry::Register<GUI_ScrollItem>("GUI_ScrollItem");
    // Goes in ahead of the grid and vertical helpers, which take these three fields over instead
    // of listing them again.
    ClassRegistry::Register<GUI_GroupLayoutHelper>("GUI_GroupLayoutHelper")
        .Field("UseConfigCellSize", &GUI_GroupLayoutHelper::UseConfigCellSize)
        .Field("CellSize", &GUI_GroupLayoutHelper::CellSize)
        .Field("ScrollCullRect", &GUI_GroupLayoutHelper::ScrollCullRect);
    ClassRegistry::Register<GUI_GridLayoutGroupHelper>("GUI_GridLayoutGroupHelper").Inherit<GUI_GroupLayoutHelper>();
    // The string is the key that templates and scenes use, so it has to stay spelled as it is
    // there, even if the class were renamed.
    ClassRegistry::Register<GUI_VerticallayouGroupHelper>("GUI_VerticallayouGroupHelper")
        .Inherit<GUI_GroupLayoutHelper>();
    // Held in a variable because ToggleItemFields takes the registration as its argument; the
    // chain then goes on from what that call returns.
    auto extendToggle = ClassRegistry::Register<GUI_ExtendToggleItem>("GUI_ExtendToggleItem");
    ToggleItemFields(extendToggle)
        .Property<std::vector<Engine::MethodBinding>>(
            "OnSelectItem", [](GUI_ExtendToggleItem& t,
                               std::vector<Engine::MethodBinding> v) { t.OnSelectItem.listeners = std::move(v); })
        .Property<std::vector<Engine::MethodBinding>>(
            "OnDeSelectItem", [](GUI_ExtendToggleItem& t, std::vector<Engine::MethodBinding> v) {
                // Assigned, not appended: the loaded list replaces whatever listeners the event
                // held before. The same goes for OnSelectItem.
                t.OnDeSelectItem.listeners = std::move(v);
            });
    ClassRegistry::Register<ExtrToggleGroup>("ExtrToggleGroup").Inherit<Engine::ToggleGroup>();
    // The toggle's own behaviour and fields come from the engine's class; id is the one field
    // added to them.
    ClassRegistry::Register<ExtrToggle>("ExtrToggle").Inherit<Engine::Toggle>().Field("id", &ExtrToggle::id);
    ClassRegistry::Register<ExtrScrollItem>("ExtrScrollItem");
    // m_layout goes through Property because the data gives a list of floats while the member is a
    // Layout, so a plain Field could not bind them. The other three map straight to their members.
    ClassRegistry::Register<ExtrScrollView>("ExtrScrollView")
        .Inherit<Engine::ScrollRect>()
        .Field("m_cacheNum", &ExtrScrollView::m_cacheNum)
        .Field("m_layoutDirection", &ExtrScrollView::m_layoutDirection)
        .Property<std::vector<float>>("m_layout",
                                      [](ExtrScrollView& v, const std::vector<float>& f) {
                                          // [spacing, originSpace, trailSpace, offsetInOppsite]
                                          if (f.size() != 4)
                                              throw Engine::LoadError(
                                                  "m_layout is [spacing, originSpace, trailSpace, offsetInOppsite]");
                                          // Reached with exactly four values, so the indexes are
                                          // in range. The order carries the meaning: [10, 5, 8, 0]
                                          // gives a spacing of 10, 5 before the first item, 8
                                          // after the last and no offset across. A list of three
                                          // has already thrown, leaving m_layout as it was.
                                          v.m_layout = ExtrScrollView::Layout(f[0], f[1], f[2], f[3]);
                                      })
        .Field("m_assignItemSize", &ExtrScrollView::m_assignItemSize);
}

// The base tweener is registered first, since the four concrete tweens inherit its timing and
// curve fields. A field added to the base entry thereby reaches all four.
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
    // from and to are bound in each concrete tween and not in the base, which registers no end
    // values.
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

// A tip window class with the fields and the method its template names.
template <class Tip>
void RegisterTip(const std::string& className)
{
    // The type that Register returns depends on Tip, so the compiler needs the template keyword
    // here; without it the "<" after Inherit would be read as less-than. Tip must have all five
    // members under these names, or the instantiation does not compile.
    Engine::ClassRegistry::Register<Tip>(className)
        .template Inherit<GUI_Window>()
        .Field("Content", &Tip::Content)
        .Field("TweenAlpha", &Tip::TweenAlpha)
        .Field("TweenScale", &Tip::TweenScale)
        .Field("TweenPostion", &Tip::TweenPostion)
        .Method("BeginShow", &Tip::BeginShow);
}

// The message windows, after GUI_Window (their fields build on its).
void RegisterMessageWindows()
{
    using Engine::ClassRegistry;
    // The class name is passed as text because the template cannot get it from the type. Type and
    // string have to be kept in step by hand.
    RegisterTip<GUI_ErrorTip>("GUI_ErrorTip");
    RegisterTip<GUI_MessageTip>("GUI_MessageTip");
    // Confirm, Cancel and OnButtonCloseClicked are registered as methods so that data can refer to
    // them by name; renaming one in C++ leaves the string, and so the data, unchanged.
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

// GUI_Window has to be entered first, because the loading window and the message windows further
// down inherit from it. The list components and the tweens do not build on it, so their place in
// the order is free.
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
    // The namespace is left out of the registered name: data says PL_LoadingUI, not
    // ProgressLoading::PL_LoadingUI.
    ClassRegistry::Register<ProgressLoading::PL_LoadingUI>("PL_LoadingUI")
        .Inherit<GUI_Window>()
        .Field("LoadingTextFormat", &ProgressLoading::PL_LoadingUI::LoadingTextFormat)
        .Field("_ProgressBar", &ProgressLoading::PL_LoadingUI::_ProgressBar)
        .Field("text", &ProgressLoading::PL_LoadingUI::text)
        .Method("OnClose", &ProgressLoading::PL_LoadingUI::OnClose);
    ClassRegistry::Register<UIDepth>("UIDepth").Field("order", &UIDepth::order).Field("isUI", &UIDepth::isUI);
    RegisterListComponents();
    ClassRegistry::Register<GUI_MultipleStageSlider>("GUI_MultipleStageSlider")
        .Field("StageType", &GUI_MultipleStageSlider::StageType)
        .Field("StageContainer", &GUI_MultipleStageSlider::StageContainer)
        .Field("StageImage", &GUI_MultipleStageSlider::StageImage)
        .Field("StageProgressText", &GUI_MultipleStageSlider::StageProgressText)
        .Field("StageMinWidth", &GUI_MultipleStageSlider::StageMinWidth)
        .Field("StageGapWidth", &GUI_MultipleStageSlider::StageGapWidth);
    // Besides its settings, the animation exposes its playback controls, so data can bind to them
    // without a class of its own.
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
    // This class does its own registration through a static function and gets just the name from
    // here; its fields are to be looked up there.
    GUI_HorizentalSlipAutoFocus::Register("GUI_HorizentalSlipAutoFocus");
    RegisterTweens();
    RegisterMessageWindows();
}
