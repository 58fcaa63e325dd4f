#pragma once

#include <functional>
#include <string>

namespace Network {

// The services of the windows, the message service and the text table that
// the network layer calls. They live in higher layers, which register them
// at start-up; until then each one logs what it would show. Main thread only.
struct NetworkHooks {
    // The waiting overlay: add one (the layer passes no text), take one off,
    // clear it.
    static std::function<void()> WaitingAdd;
    static std::function<void()> WaitingRemove;
    static std::function<void()> WaitingForceRemove;
    // The error tip of a result code (message tag "ErrorCode_" + code, with
    // the default text when useDefaultMsg); true when something was shown.
    static std::function<bool(int code, bool useDefaultMsg)> ShowErrorTipCode;
    // A tip of plain text (msgAsTag false) or of a message tag; an empty text
    // shows nothing.
    static std::function<bool(const std::string& text, bool msgAsTag)> ShowErrorTipText;
    // The display text of a text-table id.
    static std::function<std::string(const std::string& id)> LocalizedText;

    // Puts the logging defaults back.
    static void ResetToDefaults();
};

} // namespace Network
