#pragma once

#include "ui/EMessageType.h"
#include "ui/GUI_Window.h"
#include "ui/MessageArg.h"

#include <memory>

// Base of the message windows: each draws the messages of one kind, shows
// one at a time and, when it is done with it, the next one waiting in that
// kind's queue of the message service (or hides itself when none waits).
class GUI_BaseMessageUI : public GUI_Window {
public:
    // The kind of message (and queue) this window draws.
    EMessageType MessageType = EMessageType::MESSAGE_TYPE_COMMON;

    // Shows a message in this window.
    virtual void ShowMessage(const std::shared_ptr<MessageArg>& arg) = 0;

    // The next waiting message of this window's kind, or hides the window.
    // A window already hidden (it goes at the end of the frame) takes no
    // message off the queue: the next window of its kind gets it.
    void ShowNextMessage();
};
