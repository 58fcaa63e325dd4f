/*
 * Keeps one queue window for a whole wait through the static reference current, which Show fills
 * and Close clears.
 */
#include "screens/lobby/LoginQueneUI.h"

#include "engine/Text.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_WindowNeeds.h"

#include <string>

void LoginQueneUI::Show(std::uint32_t count)
{
    if (!current)
        current = GUI_Manager::Instance()->ShowWindowWithName<LoginQueneUI>(WindowName);
    if (LoginQueneUI* window = current.Get())
        window->SetData(count);
}

void LoginQueneUI::Close()
{
    LoginQueneUI* window = current.Get();
    // Cleared before the window hides, so that a later Show opens a window afresh.
    current = nullptr;
    if (window != nullptr)
        window->HideWindow();
}

void LoginQueneUI::SetData(std::uint32_t count)
{
    if (number)
        number->SetText(std::to_string(count));
}

void LoginQueneUI::DeclareNeeds(GUI_WindowNeeds& needs) const { needs.Field("number", number); }
