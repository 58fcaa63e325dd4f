#pragma once

#include "core/MessageBoxType.h"
#include "ui/MessageArg.h"

#include <functional>
#include <utility>

// A message box: its title, message and button texts, what each button
// calls, and which buttons it has (`BoxType`). A box always waits its turn
// (policy MESSAGE_QUEUE_TYPE_QUEUE) and is of kind
// MESSAGE_TYPE_CONFIRM_AND_CANCEL.
class MessageBoxArg : public MessageArg {
public:
    std::string Title;
    std::string ButtonConfirm;
    std::string ButtonCancel;
    // The box takes its title and button texts from this message.
    bool UseMsgBtnAndTitle = false;
    std::function<void()> OnConfirm;
    std::function<void()> OnCancel;
    MessageBoxType BoxType = MessageBoxType::One;

    MessageBoxArg(std::string title, std::string message, std::string confirmText, std::string cancelText,
                  std::function<void()> onConfirm, std::function<void()> onCancel, MessageBoxType boxType,
                  bool useMsgBtnAndTitle)
        : MessageArg("", std::move(message), true, EMessageType::MESSAGE_TYPE_CONFIRM_AND_CANCEL,
                     EMessageQueueType::MESSAGE_QUEUE_TYPE_QUEUE),
          Title(std::move(title)),
          ButtonConfirm(std::move(confirmText)),
          ButtonCancel(std::move(cancelText)),
          UseMsgBtnAndTitle(useMsgBtnAndTitle),
          OnConfirm(std::move(onConfirm)),
          OnCancel(std::move(onCancel)),
          BoxType(boxType)
    {
    }
};
