#include "ui/MessageHooks.h"

#include "battle/BattleHooks.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "login/LoginHelperHooks.h"
#include "network/NetworkHooks.h"
#include "shell/ShellHooks.h"
#include "ui/GUI_MessageManager.h"

#include <exception>
#include <string>
#include <type_traits>

namespace {

template <class F>
auto Guarded(const char* what, F&& body) -> decltype(body())
{
    try {
        return body();
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error, std::string("message service: ") + what);
    } catch (...) {
        Engine::Debug::LogException("unknown exception", std::string("message service: ") + what);
    }
    using Result = decltype(body());
    if constexpr (!std::is_void_v<Result>)
        return Result{};
}

void ShowBox(const std::string& text, MessageBoxType type, std::function<void()> onConfirm,
             std::function<void()> onCancel)
{
    Guarded("message box", [&] {
        GUI_MessageManager::Instance()->ShowMessage(text, type, std::move(onConfirm), std::move(onCancel));
    });
}

struct Saved {
    bool installed = false;
    decltype(Network::NetworkHooks::ShowErrorTipCode) errorTipCode;
    decltype(Network::NetworkHooks::ShowErrorTipText) errorTipText;
    decltype(LoginHelperHooks::ShowQuitMessageBox) quitBox;
    decltype(BattleHooks::ShowMessage) battleBox;
    decltype(ShellHooks::ShowMessage) shellBox;
};

Saved& SavedHooks()
{
    static Saved saved;
    return saved;
}

} // namespace

void MessageHooks::Install()
{
    Saved& saved = SavedHooks();
    if (!saved.installed) {
        saved.installed = true;
        saved.errorTipCode = Network::NetworkHooks::ShowErrorTipCode;
        saved.errorTipText = Network::NetworkHooks::ShowErrorTipText;
        saved.quitBox = LoginHelperHooks::ShowQuitMessageBox;
        saved.battleBox = BattleHooks::ShowMessage;
        saved.shellBox = ShellHooks::ShowMessage;
    }
    Network::NetworkHooks::ShowErrorTipCode = [](int code, bool useDefaultMsg) {
        return Guarded("error tip", [&] { return GUI_MessageManager::Instance()->ShowErrorTip(code, useDefaultMsg); });
    };
    Network::NetworkHooks::ShowErrorTipText = [](const std::string& text, bool msgAsTag) {
        return Guarded("error tip", [&] { return GUI_MessageManager::Instance()->ShowErrorTip(text, msgAsTag); });
    };
    LoginHelperHooks::ShowQuitMessageBox = [](const std::string& text) {
        ShowBox(text, MessageBoxType::Confirm, [] { Engine::Application::Quit(); }, {});
    };
    BattleHooks::ShowMessage = ShowBox;
    ShellHooks::ShowMessage = ShowBox;
}

void MessageHooks::Uninstall()
{
    Saved& saved = SavedHooks();
    if (!saved.installed)
        return;
    Network::NetworkHooks::ShowErrorTipCode = saved.errorTipCode;
    Network::NetworkHooks::ShowErrorTipText = saved.errorTipText;
    LoginHelperHooks::ShowQuitMessageBox = saved.quitBox;
    BattleHooks::ShowMessage = saved.battleBox;
    ShellHooks::ShowMessage = saved.shellBox;
    saved = Saved{};
}
