/*
 * Shows error messages as tips; a null message also fails the cast and hides the window.
 */
#include "ui/GUI_ErrorTip.h"

#include "ui/ErrorTipArg.h"

void GUI_ErrorTip::OnAwake() { MessageType = EMessageType::MESSAGE_TYPE_ERROR; }

void GUI_ErrorTip::ShowMessage(const std::shared_ptr<MessageArg>& arg)
{
    std::optional<std::string> text;
    if (dynamic_cast<const ErrorTipArg*>(arg.get()) != nullptr)
        text = arg->MessageContent;
    ShowTip(text);
}
