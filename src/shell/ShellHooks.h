#pragma once

#include <functional>
#include <string>

#include "core/MessageBoxType.h"

// What the application shell needs of the window layer above it (the window
// manager, the reminders, the message service, the lobby's main window). The
// window layer registers them at start-up; until then each one logs what it
// would have done. Main thread only.
struct ShellHooks {
    // Reads the window table (once, when the scene manager first wakes).
    static std::function<void()> InitWindows;
    // Reads the reminder table and follows the store's reminder counts.
    static std::function<void()> InitReminders;
    // Hides every shown window not marked to survive scene changes.
    static std::function<void()> ClearWindowsOnUnload;
    // Shows the window of that name; true when a window resulted.
    static std::function<bool(const std::string& windowName)> ShowWindowWithName;
    // Hides the shown window of that name (nothing when none is shown).
    static std::function<void(const std::string& windowName)> HideWindowWithName;
    // Shows the windows that wait for the end of a loading run.
    static std::function<void()> ShowWaitingQueue;
    // A message box with its buttons and their callbacks (either may be empty).
    static std::function<void(const std::string& text, MessageBoxType type, std::function<void()> onConfirm,
                              std::function<void()> onCancel)>
        ShowMessage;
    // Presses the mode button of the selected room's type on the shown lobby
    // window of that name (a loading run that starts the same mode again);
    // nothing when that window is not shown.
    static std::function<void(const std::string& windowName)> PressModeButton;

    // Puts the logging defaults back.
    static void ResetToDefaults();
};
