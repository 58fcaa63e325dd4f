/*
 * Hides the window on a click of its confirm button, which OnAwake wires up if the reference is
 * set.
 */
#include "screens/lobby/AfterUnlockUI.h"

#include "ui/GUI_WindowNeeds.h"

void AfterUnlockUI::DeclareNeeds(GUI_WindowNeeds& needs) const { needs.Field("buttonConfirm", buttonConfirm); }

void AfterUnlockUI::OnAwake()
{
    if (Engine::Button* button = buttonConfirm.Get())
        button->OnClick().Add([this] { OnConfrimClick(); }, this);
}

void AfterUnlockUI::OnConfrimClick() { HideWindow(); }
