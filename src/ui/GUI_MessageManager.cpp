/*
 * Turns texts, table tags and result codes into message objects and hands them to the ShowMessage
 * template in the header, which shows, queues or drops them. The constructor fills _MessagesInfo
 * from the table, and the error-tip methods look rows up there and show copies. Waiting messages
 * enter the lists in _Messages through QueueMessage and leave from the front through
 * GetNextMessage.
 */
#include "ui/GUI_MessageManager.h"

#include "data/config/CSV_c_gui_message_config.h"
#include "data/config/TextLocalization.h"
#include "ui/ErrorTipArg.h"
#include "ui/GUI_ErrorTip.h"
#include "ui/GUI_MessageBox.h"

GUI_MessageManager::GUI_MessageManager() { LoadMessages(); }

void GUI_MessageManager::LoadMessages()
{
    for (const auto& row : CSV_c_gui_message_config::AllData()) {
        // Nothing is cleared first, so a second call adds new tags but leaves loaded ones
        // unchanged.
        if (row == nullptr || row->MessageTag.empty() || _MessagesInfo.contains(row->MessageTag))
            continue;
        // The casts check nothing: a row with a kind outside 1 to 4 is stored too, and the
        // ShowMessage template tests the kind later.
        _MessagesInfo.emplace(row->MessageTag,
                              std::make_shared<MessageArg>(row->MessageTag, row->MessageContent, row->Show,
                                                           GetMessageType(row->MessageType),
                                                           GetMessageQueueType(row->MessageQueueType)));
    }
}

const MessageArg* GUI_MessageManager::FindMessageInfo(const std::string& tag) const
{
    auto it = _MessagesInfo.find(tag);
    return it != _MessagesInfo.end() ? it->second.get() : nullptr;
}

bool GUI_MessageManager::ShowErrorTip(const std::string& text, bool msgAsTag)
{
    if (msgAsTag) {
        const MessageArg* row = FindMessageInfo(text);
        if (row == nullptr || !row->Show)
            return false;
        // True means handed on: by its queue policy the tip may still wait or be dropped. The -1
        // is unused, as no code is appended.
        ShowError(row, -1, false);
        return true;
    }
    if (text.empty())
        return false;
    ShowError(text);
    return true;
}

bool GUI_MessageManager::ShowErrorTip(int code, bool useDefaultMsg)
{
    const std::string tag = "ErrorCode_" + std::to_string(code);
    const MessageArg* row = FindMessageInfo(tag);
    // A row marked as not shown silences its code: neither the default row nor the bare tag is
    // tried.
    if (row != nullptr && !row->Show)
        return false;
    if (row != nullptr) {
        ShowError(row, -1, false);
    } else if (const MessageArg* fallback = FindMessageInfo("Error_Net_Default");
               useDefaultMsg && fallback != nullptr) {
        // With code 1205, no row of its own and a default text of "Failed", the tip reads "Failed
        // :1205"; without the default it reads "ErrorCode_1205".
        ShowError(fallback, code, true);
    } else {
        ShowError(tag);
    }
    return true;
}

void GUI_MessageManager::ShowError(const MessageArg* arg, int code, bool appendCode)
{
    // A copy, because the row is shared through _MessagesInfo: appending to it would leave this
    // code in later tips.
    auto copy = std::make_shared<ErrorTipArg>(arg);
    if (appendCode)
        copy->MessageContent += " :" + std::to_string(code);
    ShowMessage<GUI_ErrorTip>(copy);
}

void GUI_MessageManager::ShowError(const std::string& text)
{
    if (text.empty())
        return;
    ShowMessage<GUI_ErrorTip>(std::make_shared<ErrorTipArg>("", text, true));
}

void GUI_MessageManager::ShowMessage(const std::string& message, MessageBoxType boxType, Callback onConfirm,
                                     Callback onCancel)
{
    // The flag is true so that the box writes these button texts and the empty title over what a
    // reused window still shows.
    ShowMessage("", message, GetConfirmButton(boxType), GetCancelButton(boxType), std::move(onConfirm),
                std::move(onCancel), boxType, true);
}

void GUI_MessageManager::ShowMessage(const std::string& title, const std::string& message,
                                     const std::string& confirmText, const std::string& cancelText, Callback onConfirm,
                                     Callback onCancel, MessageBoxType boxType, bool useMsgBtnAndTitle)
{
    ShowMessage(std::make_shared<MessageBoxArg>(title, message, confirmText, cancelText, std::move(onConfirm),
                                                std::move(onCancel), boxType, useMsgBtnAndTitle));
}

void GUI_MessageManager::ShowMessage(const std::shared_ptr<MessageBoxArg>& arg)
{
    if (!arg)
        return;
    ShowMessage<GUI_MessageBox>(std::static_pointer_cast<MessageArg>(arg));
}

std::string GUI_MessageManager::GetConfirmButton(MessageBoxType boxType)
{
    switch (boxType) {
    case MessageBoxType::Confirm:
    case MessageBoxType::ConfirmAndCancell: return TextLocalization::GetLocalizationText("Confirm");
    case MessageBoxType::RetryAndCancell: return TextLocalization::GetLocalizationText("Retry");
    case MessageBoxType::ReconnectAndCancell: return TextLocalization::GetLocalizationText("Reconnect");
    default: return TextLocalization::GetLocalizationText("Cancel");
    }
}

std::string GUI_MessageManager::GetCancelButton(MessageBoxType)
{
    return TextLocalization::GetLocalizationText("Cancel");
}

GUI_MessageManager::ArgPtr GUI_MessageManager::GetNextMessage(int type)
{
    std::list<ArgPtr>* list = GetMessageList(type);
    if (list == nullptr || list->empty())
        return nullptr;
    ArgPtr next = list->front();
    list->pop_front();
    return next;
}

GUI_MessageManager::ArgPtr GUI_MessageManager::GetNextMessage(const MessageArg* arg)
{
    return arg != nullptr ? GetNextMessage(GetMessageTypeIndex(arg->MessageType)) : nullptr;
}

std::list<GUI_MessageManager::ArgPtr>* GUI_MessageManager::GetMessageList(int type)
{
    if (!ExistType(type))
        return nullptr;
    // The index operator makes a missing queue, so the kind is tested first to keep other keys out
    // of the map. Adding further kinds leaves the pointer valid.
    return &_Messages[type];
}

std::list<GUI_MessageManager::ArgPtr>* GUI_MessageManager::GetMessageList(const MessageArg* arg)
{
    return arg != nullptr ? GetMessageList(GetMessageTypeIndex(arg->MessageType)) : nullptr;
}

void GUI_MessageManager::QueueMessage(const ArgPtr& arg)
{
    // A null arg or a kind outside the range gives no list, and the message is then not queued.
    if (std::list<ArgPtr>* list = GetMessageList(arg.get()))
        list->push_back(arg);
}

void GUI_MessageManager::ShowPromotionInfo(const std::string&, const void*) {}
