/*
 * Connects the hook slots of the network, login, battle and shell layers to the message manager.
 * Each installed function passes through Guarded, so an exception is logged instead of reaching
 * the calling layer. Install and Uninstall share one record of the values that were replaced.
 */
#include "ui/MessageHooks.h"

#include "battle/BattleHooks.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "login/LoginHelperHooks.h"
#include "network/NetworkHooks.h"
#include "shell/ShellHooks.h"
#include "ui/GUI_MessageManager.h"
#include "ui/ReplacedHooks.h"

#include <string>
#include <utility>

namespace {

template <class F>
auto Guarded(const char* what, F&& body) -> decltype(body())
{
    return GuardedHook(std::string("message service: ") + what, std::forward<F>(body));
}

void ShowBox(const std::string& text, MessageBoxType type, std::function<void()> onConfirm,
             std::function<void()> onCancel)
{
    // The callbacks are captured by reference and moved inside, which holds because Guarded runs
    // the body before ShowBox returns.
    Guarded("message box", [&] {
        GUI_MessageManager::Instance()->ShowMessage(text, type, std::move(onConfirm), std::move(onCancel));
    });
}

ReplacedHooks& Replaced()
{
    // Created on first use and kept for the whole run, so Uninstall finds what Install saved.
    static ReplacedHooks replaced;
    return replaced;
}

} // namespace

void MessageHooks::Install()
{
    // Replace saves a hook's value only the first time, so a repeated Install still restores the
    // value from before the first one.
    ReplacedHooks& hooks = Replaced();
    hooks.Replace(Network::NetworkHooks::ShowErrorTipCode, {[](int code, bool useDefaultMsg) {
                      return Guarded("error tip",
                                     [&] { return GUI_MessageManager::Instance()->ShowErrorTip(code, useDefaultMsg); });
                  }});
    hooks.Replace(Network::NetworkHooks::ShowErrorTipText, {[](const std::string& text, bool msgAsTag) {
                      return Guarded("error tip",
                                     [&] { return GUI_MessageManager::Instance()->ShowErrorTip(text, msgAsTag); });
                  }});
    hooks.Replace(LoginHelperHooks::ShowQuitMessageBox, {[](const std::string& text) {
                      ShowBox(text, MessageBoxType::Confirm, [] { Engine::Application::Quit(); }, {});
                  }});
    hooks.Replace(BattleHooks::ShowMessage, {ShowBox});
    hooks.Replace(ShellHooks::ShowMessage, {ShowBox});
}

void MessageHooks::Uninstall() { Replaced().RestoreAll(); }
