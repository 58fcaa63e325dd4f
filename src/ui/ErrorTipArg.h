#pragma once

#include "ui/MessageArg.h"

#include <utility>

// The message of an error tip: an error that replaces the one shown.
class ErrorTipArg : public MessageArg {
public:
    ErrorTipArg() = default;
    // Kind MESSAGE_TYPE_ERROR, policy MESSAGE_QUEUE_TYPE_SEIZE.
    ErrorTipArg(std::string tag, std::string content, bool show)
        : MessageArg(std::move(tag), std::move(content), show, EMessageType::MESSAGE_TYPE_ERROR,
                     EMessageQueueType::MESSAGE_QUEUE_TYPE_SEIZE)
    {
    }
    ErrorTipArg(const ErrorTipArg&) = default;
    ErrorTipArg& operator=(const ErrorTipArg&) = default;
    // The five fields of any message (none leaves the defaults).
    explicit ErrorTipArg(const MessageArg* other) : MessageArg(other) {}
};
