#pragma once

#include "ui/MessageArg.h"

#include <utility>

// A message of the same defaults as an error tip, kept for callers that
// want a plain message record of their own.
class CommonMessageArg : public MessageArg {
public:
    CommonMessageArg() = default;
    // Kind MESSAGE_TYPE_ERROR, policy MESSAGE_QUEUE_TYPE_SEIZE.
    CommonMessageArg(std::string tag, std::string content, bool show)
        : MessageArg(std::move(tag), std::move(content), show, EMessageType::MESSAGE_TYPE_ERROR,
                     EMessageQueueType::MESSAGE_QUEUE_TYPE_SEIZE)
    {
    }
    CommonMessageArg(const CommonMessageArg&) = default;
    CommonMessageArg& operator=(const CommonMessageArg&) = default;
    // The five fields of any message (none leaves the defaults).
    explicit CommonMessageArg(const MessageArg* other) : MessageArg(other) {}
};
