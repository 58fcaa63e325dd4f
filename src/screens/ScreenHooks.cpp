/*
 * Connects hooks of the network and login code to the waiting overlay and the login queue window,
 * then lets the main, HUD, rank, result and division screens install their own. The hooks set here
 * directly go through one shared ReplacedHooks object, which Uninstall uses to put them back.
 */
#include "screens/ScreenHooks.h"

#include "login/LoginHelperHooks.h"
#include "network/NetworkHooks.h"
#include "screens/battle/BattleScreens.h"
#include "screens/lobby/GUI_MainUI.h"
#include "screens/lobby/LoginQueneUI.h"
#include "screens/lobby/WaitingUI.h"
#include "ui/ReplacedHooks.h"

#include <cstdint>
#include <string>
#include <utility>

namespace {

// The hooks run inside request senders and answer handlers: a fault of a
// window is logged here and ends only that call.
template <class F>
void Guarded(const char* what, F&& body)
{
    GuardedHook(std::string("screens: ") + what, std::forward<F>(body));
}

ReplacedHooks& Replaced()
{
    // Install and Uninstall must reach the same object, since it holds what was replaced.
    static ReplacedHooks replaced;
    return replaced;
}

} // namespace

void ScreenHooks::Install()
{
    using Network::NetworkHooks;
    ReplacedHooks& hooks = Replaced();
    hooks.Replace(NetworkHooks::WaitingAdd, {[] { Guarded("waiting overlay", [] { WaitingUI::Add(); }); }});
    hooks.Replace(NetworkHooks::WaitingRemove, {[] { Guarded("waiting overlay", [] { WaitingUI::Remove(); }); }});
    hooks.Replace(NetworkHooks::WaitingForceRemove,
                  {[] { Guarded("waiting overlay", [] { WaitingUI::ForeceRemove(); }); }});
    hooks.Replace(LoginHelperHooks::ShowLoginQueue, {[](std::uint32_t playerCount) {
                      // The inner function takes its own copy of the count, so it does not depend
                      // on the outer call's parameter.
                      Guarded("login queue", [playerCount] { LoginQueneUI::Show(playerCount); });
                  }});
    hooks.Replace(LoginHelperHooks::CloseLoginQueue, {[] { Guarded("login queue", [] { LoginQueneUI::Close(); }); }});
    GUI_MainUI::InstallHooks();
    InstallHudHooks();
    InstallRankHooks();
    InstallResultHooks();
    InstallDivisionHooks();
}

void ScreenHooks::Uninstall()
{
    // These groups are undone in the reverse of their order in Install, before the hooks replaced
    // first are restored.
    UninstallDivisionHooks();
    UninstallResultHooks();
    UninstallRankHooks();
    UninstallHudHooks();
    Replaced().RestoreAll();
}
