/*
 * Builds message arguments either from separate values or by copying the base fields of another
 * message.
 */
#include "ui/MessageArg.h"

#include <utility>

MessageArg::MessageArg(std::string tag, std::string content, bool show, EMessageType type, EMessageQueueType queueType)
    : MessageTag(std::move(tag)),
      MessageContent(std::move(content)),
      Show(show),
      MessageType(type),
      MessageQueueType(queueType)
{
}

// The member defaults are set before this body runs, so a null source leaves a valid default
// message.
MessageArg::MessageArg(const MessageArg* other) { InitFromBase(other); }

void MessageArg::InitFromBase(const MessageArg* other)
{
    if (other == nullptr)
        return;
    MessageTag = other->MessageTag;
    MessageContent = other->MessageContent;
    Show = other->Show;
    MessageType = other->MessageType;
    MessageQueueType = other->MessageQueueType;
}
