/*
 * Moves a message window on to the next queued message of its kind, or hides it.
 */
#include "ui/GUI_BaseMessageUI.h"

#include "ui/GUI_MessageManager.h"

void GUI_BaseMessageUI::ShowNextMessage()
{
    if (!ValidWindow() || gameObject()->IsDestroyScheduled())
        return;
    std::shared_ptr<MessageArg> next = GUI_MessageManager::Instance()->GetNextMessage(static_cast<int>(MessageType));
    if (next)
        ShowMessage(next);
    else
        HideWindow();
}
