/*
 * Binds each of the three window hooks to a default defined here, so a call works before a higher
 * layer has assigned its own window function; ResetToDefaults binds the same defaults again.
 */
#include "login/LoginHelperHooks.h"

#include "engine/Debug.h"

namespace {

void LogQuitMessageBox(const std::string& text) { Engine::Debug::LogWarning("message box (confirm quits): " + text); }

void LogLoginQueue(std::uint32_t playerCount)
{
    Engine::Debug::Log("login queue: " + std::to_string(playerCount) + " waiting");
}

// Empty because the default queue only logs and leaves nothing open.
void LogCloseLoginQueue() {}

} // namespace

std::function<void(const std::string&)> LoginHelperHooks::ShowQuitMessageBox = LogQuitMessageBox;
std::function<void(std::uint32_t)> LoginHelperHooks::ShowLoginQueue = LogLoginQueue;
std::function<void()> LoginHelperHooks::CloseLoginQueue = LogCloseLoginQueue;

void LoginHelperHooks::ResetToDefaults()
{
    ShowQuitMessageBox = LogQuitMessageBox;
    ShowLoginQueue = LogLoginQueue;
    CloseLoginQueue = LogCloseLoginQueue;
}
