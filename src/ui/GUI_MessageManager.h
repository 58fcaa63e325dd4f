#pragma once

#include "core/MessageBoxType.h"
#include "core/Singleton.h"
#include "ui/EMessageQueueType.h"
#include "ui/EMessageType.h"
#include "ui/GUI_BaseMessageUI.h"
#include "ui/GUI_Manager.h"
#include "ui/MessageArg.h"
#include "ui/MessageBoxArg.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

// The message service: error tips, plain tips and message boxes. A message
// is a text or a tag of the message table ("Configs/csv/c_csv/
// c_gui_message_config"), whose row gives the text, whether it is shown, its
// kind and its queue policy. Each kind has one queue of waiting messages;
// a message whose window is already shown waits at the end of the queue,
// replaces the shown one, or is dropped, by its policy. Main thread only.
class GUI_MessageManager : public Singleton<GUI_MessageManager> {
public:
    using ArgPtr = std::shared_ptr<MessageArg>;
    using Callback = std::function<void()>;

    // Tag to message, one per distinct non-empty tag of the table (the first
    // row of a tag wins).
    std::map<std::string, ArgPtr> _MessagesInfo;
    // Kind to its waiting messages, first in first out.
    std::map<int, std::list<ArgPtr>> _Messages;

    // Reads the message table.
    void LoadMessages();
    // The table's message of a tag, none when the tag has no row.
    const MessageArg* FindMessageInfo(const std::string& tag) const;

    // Shows a message in the window class T (named after the class):
    // nothing for none or a kind outside 1 to 4; a shown T applies the
    // message's queue policy; otherwise a new T shows it.
    template <class T>
    void ShowMessage(const ArgPtr& arg);

    // A message of class TArg from a tag of the table (msgAsTag: false when
    // the tag has no row or is not shown; the row's kind and policy are
    // used) or from a text (false when empty), shown in T.
    template <class T, class TArg>
    bool ShowMessage(const std::string& text, EMessageType type, bool msgAsTag, EMessageQueueType queueType);

    // An error tip of a text or of a tag's row; false when nothing is shown.
    bool ShowErrorTip(const std::string& text, bool msgAsTag);
    // The error tip of a result code: the row "ErrorCode_<code>" (false when
    // it is not shown), else with useDefaultMsg the row "Error_Net_Default"
    // followed by " :<code>", else the tag itself.
    bool ShowErrorTip(int code, bool useDefaultMsg);
    // An error tip of a copy of arg, with " :<code>" appended when asked.
    void ShowError(const MessageArg* arg, int code, bool appendCode);
    // An error tip of a text (nothing for an empty one).
    void ShowError(const std::string& text);

    // A message box with an empty title and the button texts of its type.
    void ShowMessage(const std::string& message, MessageBoxType boxType, Callback onConfirm = {},
                     Callback onCancel = {});
    void ShowMessage(const std::string& title, const std::string& message, const std::string& confirmText,
                     const std::string& cancelText, Callback onConfirm, Callback onCancel, MessageBoxType boxType,
                     bool useMsgBtnAndTitle);
    // Nothing for none.
    void ShowMessage(const std::shared_ptr<MessageBoxArg>& arg);

    // The text-table texts of a box type's buttons.
    static std::string GetConfirmButton(MessageBoxType boxType);
    static std::string GetCancelButton(MessageBoxType boxType);

    // Takes the first waiting message of a kind; none outside 1 to 4 or
    // when none waits.
    ArgPtr GetNextMessage(int type);
    ArgPtr GetNextMessage(const MessageArg* arg);
    // The queue of a kind (made on first use); none outside 1 to 4.
    std::list<ArgPtr>* GetMessageList(int type);
    std::list<ArgPtr>* GetMessageList(const MessageArg* arg);
    void QueueMessage(const ArgPtr& arg);

    static bool ExistType(int type) { return type >= 1 && type <= 4; }
    static EMessageType GetMessageType(int type) { return static_cast<EMessageType>(type); }
    static EMessageQueueType GetMessageQueueType(int type) { return static_cast<EMessageQueueType>(type); }
    static int GetMessageTypeIndex(EMessageType type) { return static_cast<int>(type); }

    // Nothing: kept for callers that announce promotions.
    void ShowPromotionInfo(const std::string& text, const void* data);

private:
    friend class Singleton<GUI_MessageManager>;
    GUI_MessageManager();
};

template <class T>
void GUI_MessageManager::ShowMessage(const ArgPtr& arg)
{
    if (!arg || !ExistType(GetMessageTypeIndex(arg->MessageType)))
        return;
    const std::string windowName = T::WindowClassName;
    GUI_Manager* manager = GUI_Manager::Instance();
    if (dynamic_cast<T*>(manager->FindWindowWithName(windowName, false)) != nullptr) {
        switch (arg->MessageQueueType) {
        case EMessageQueueType::MESSAGE_QUEUE_TYPE_SEIZE:
            manager->HideWindowWithName(windowName);
            if (T* window = manager->ShowWindowWithName<T>(windowName, false))
                window->ShowMessage(arg);
            return;
        case EMessageQueueType::MESSAGE_QUEUE_TYPE_QUEUE: QueueMessage(arg); return;
        default: return; // dropped
        }
    }
    if (T* window = manager->ShowWindowWithName<T>(windowName, false))
        window->ShowMessage(arg);
}

template <class T, class TArg>
bool GUI_MessageManager::ShowMessage(const std::string& text, EMessageType type, bool msgAsTag,
                                     EMessageQueueType queueType)
{
    auto arg = std::make_shared<TArg>();
    if (msgAsTag) {
        const MessageArg* row = FindMessageInfo(text);
        if (row == nullptr || !row->Show)
            return false;
        arg->InitFromBase(row);
    } else {
        if (text.empty())
            return false;
        const MessageArg given("", text, true, type, queueType);
        arg->InitFromBase(&given);
    }
    ShowMessage<T>(arg);
    return true;
}
