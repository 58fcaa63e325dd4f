/*
 * Fills the box window from a MessageBoxArg and lays out one or two buttons by its BoxType.
 * OnAwake records where the template put the buttons, ShowMessage moves or hides them using those
 * positions, and Confirm and Cancel run a callback of the box stored by ShowMessage before asking
 * for the next message.
 */
#include "ui/GUI_MessageBox.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "ui/GUI_WindowNeeds.h"

void GUI_MessageBox::OnAwake()
{
    MessageType = EMessageType::MESSAGE_TYPE_CONFIRM_AND_CANCEL;
    // Read before ShowMessage moves the button: a one-button box sets its x to 0, and a later
    // two-button box in the same window needs the template's place back.
    if (ConfirmIcon)
        origConfirmPos = ConfirmIcon->transform()->LocalPosition();
    if (CancelIcon)
        origCancelPos = CancelIcon->transform()->LocalPosition();
}

void GUI_MessageBox::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    // Title, ConfirmLabel and CancelLabel are not declared here, and ShowMessage tests each of
    // them before use.
    needs.Field("Message", Message);
    needs.Field("ConfirmIcon", ConfirmIcon);
    needs.Field("CancelIcon", CancelIcon);
}

void GUI_MessageBox::ShowMessage(const std::shared_ptr<MessageArg>& arg)
{
    // The cast gives null both for no message and for one of another class.
    auto box = std::dynamic_pointer_cast<MessageBoxArg>(arg);
    if (!box) {
        HideWindow();
        return;
    }
    _MessageArg = box;
    if (box->UseMsgBtnAndTitle && Title)
        Title->SetText(box->Title);
    if (Message)
        Message->SetText(box->MessageContent);
    if (box->UseMsgBtnAndTitle) {
        if (ConfirmLabel)
            ConfirmLabel->SetText(box->ButtonConfirm);
        if (CancelLabel)
            CancelLabel->SetText(box->ButtonCancel);
    }
    switch (box->BoxType) {
    case MessageBoxType::Confirm:
    case MessageBoxType::One:
        // Only x changes: a button at (-120, -80, 0) goes to (0, -80, 0).
        if (ConfirmIcon)
            ConfirmIcon->transform()->SetLocalPosition({0.0f, origConfirmPos.y, origConfirmPos.z});
        if (CancelIcon)
            CancelIcon->gameObject()->SetActive(false);
        break;
    case MessageBoxType::ConfirmAndCancell:
    case MessageBoxType::RetryAndCancell:
    case MessageBoxType::ReconnectAndCancell:
        if (ConfirmIcon)
            ConfirmIcon->transform()->SetLocalPosition(origConfirmPos);
        if (CancelIcon) {
            CancelIcon->transform()->SetLocalPosition(origCancelPos);
            CancelIcon->gameObject()->SetActive(true);
        }
        break;
    default:
        if (Message)
            Message->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        if (ConfirmIcon)
            ConfirmIcon->gameObject()->SetActive(false);
        if (CancelIcon)
            CancelIcon->gameObject()->SetActive(false);
        break;
    }
}

void GUI_MessageBox::Confirm()
{
    // The shown message is held here: the callback may show another box,
    // which waits in the queue and comes next in this window.
    if (std::shared_ptr<MessageBoxArg> shown = _MessageArg; shown && shown->OnConfirm)
        shown->OnConfirm();
    ShowNextMessage();
}

void GUI_MessageBox::Cancel()
{
    // An empty std::function tests false, and calling one would throw.
    if (std::shared_ptr<MessageBoxArg> shown = _MessageArg; shown && shown->OnCancel)
        shown->OnCancel();
    ShowNextMessage();
}

void GUI_MessageBox::OnButtonCloseClicked() { HideWindow(); }
