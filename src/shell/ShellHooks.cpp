/*
 * Gives each hook a logging default, so the shell can call it before a window layer has
 * registered. The defaults go in during static initialisation and ResetToDefaults assigns the same
 * set again, so a new hook needs an entry in both lists. The defaults show no window and run no
 * callbacks.
 */
#include "shell/ShellHooks.h"

#include "engine/Debug.h"

namespace {

void Log(const std::string& what) { Engine::Debug::Log("shell: " + what + " (no window layer registered)"); }

void LogInitWindows() { Log("read the window table"); }
void LogInitReminders() { Log("read the reminder table"); }
void LogClearWindows() { Log("hide the windows of the unloaded scene"); }
bool LogShow(const std::string& windowName)
{
    Log("show window " + windowName);
    // False tells the caller that no window resulted; PL_Manager then drops its window reference.
    return false;
}
void LogHide(const std::string& windowName) { Log("hide window " + windowName); }
void LogWaitingQueue() { Log("show the waiting windows"); }
// Both callbacks are ignored, so neither a confirm nor a cancel action follows the logged text.
// The box type is logged as its enum number.
void LogMessage(const std::string& text, MessageBoxType type, std::function<void()>, std::function<void()>)
{
    Log("message box " + std::to_string(static_cast<int>(type)) + ": " + text);
}
void LogPressModeButton(const std::string& windowName) { Log("press the mode button of " + windowName); }

} // namespace

std::function<void()> ShellHooks::InitWindows = LogInitWindows;
std::function<void()> ShellHooks::InitReminders = LogInitReminders;
std::function<void()> ShellHooks::ClearWindowsOnUnload = LogClearWindows;
std::function<bool(const std::string&)> ShellHooks::ShowWindowWithName = LogShow;
std::function<void(const std::string&)> ShellHooks::HideWindowWithName = LogHide;
std::function<void()> ShellHooks::ShowWaitingQueue = LogWaitingQueue;
std::function<void(const std::string&, MessageBoxType, std::function<void()>, std::function<void()>)>
    ShellHooks::ShowMessage = LogMessage;
std::function<void(const std::string&)> ShellHooks::PressModeButton = LogPressModeButton;

void ShellHooks::ResetToDefaults()
{
    InitWindows = LogInitWindows;
    InitReminders = LogInitReminders;
    ClearWindowsOnUnload = LogClearWindows;
    ShowWindowWithName = LogShow;
    HideWindowWithName = LogHide;
    ShowWaitingQueue = LogWaitingQueue;
    ShowMessage = LogMessage;
    PressModeButton = LogPressModeButton;
}
