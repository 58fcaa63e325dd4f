#include "ui/UiComponents.h"

#include "engine/ClassRegistry.h"
#include "ui/GUI_Root.h"
#include "ui/GUI_Window.h"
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
}
