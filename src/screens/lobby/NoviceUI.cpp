/*
 * Listens to the confirm button while the window is enabled and passes the player on to the naming
 * window when it is pressed.
 */
#include "screens/lobby/NoviceUI.h"

#include "screens/lobby/GUI_EditPlayerInfoUI.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_WindowNeeds.h"

void NoviceUI::DeclareNeeds(GUI_WindowNeeds& needs) const { needs.Field("buttonConfirm", buttonConfirm); }

void NoviceUI::OnEnable()
{
    if (Engine::Button* button = buttonConfirm.Get())
        button->OnClick().Add([this] { OnConfrimClick(); }, this);
}

void NoviceUI::OnDisable()
{
    // Pairs with OnEnable, so that enabling the window again does not add a second handler.
    if (Engine::Button* button = buttonConfirm.Get())
        button->OnClick().RemoveOwner(this);
}

void NoviceUI::OnConfrimClick()
{
    HideWindow();
    if (auto* naming =
            GUI_Manager::Instance()->ShowWindowWithName<GUI_EditPlayerInfoUI>(GUI_EditPlayerInfoUI::WindowName))
        naming->SetGuidingTag();
}
