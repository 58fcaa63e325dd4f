#pragma once

#include "ui/EMessageQueueType.h"
#include "ui/EMessageType.h"

#include <string>

// A message on its way to a message window: its tag in the message table
// (empty for a plain text), its text, whether it is shown, its kind and what
// happens to it while its window is busy.
class MessageArg {
public:
    std::string MessageTag;
    std::string MessageContent;
    bool Show = false;
    EMessageType MessageType = EMessageType::MESSAGE_TYPE_COMMON;
    EMessageQueueType MessageQueueType = EMessageQueueType::MESSAGE_QUEUE_TYPE_QUEUE;

    MessageArg() = default;
    MessageArg(std::string tag, std::string content, bool show, EMessageType type, EMessageQueueType queueType);
    // A copy of the five fields of another message; none leaves the defaults.
    explicit MessageArg(const MessageArg* other);
    MessageArg(const MessageArg&) = default;
    MessageArg& operator=(const MessageArg&) = default;
    virtual ~MessageArg() = default;

    // Copies the five fields of another message (nothing for none).
    void InitFromBase(const MessageArg* other);
};
