/*
 * Hands a message's content to ShowTip, or an unset optional when there is no message.
 */
#include "ui/GUI_MessageTip.h"

void GUI_MessageTip::OnAwake() { MessageType = EMessageType::MESSAGE_TYPE_COMMON; }

void GUI_MessageTip::ShowMessage(const std::shared_ptr<MessageArg>& arg)
{
    std::optional<std::string> text;
    if (arg)
        text = arg->MessageContent;
    ShowTip(text);
}
