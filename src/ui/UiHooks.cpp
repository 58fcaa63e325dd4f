#include "ui/UiHooks.h"

#include "battle/BattleHooks.h"
#include "data/DataCenterHooks.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "shell/ShellHooks.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_ReminderManager.h"
#include "ui/GUI_Root.h"

#include <exception>
#include <string>
#include <type_traits>

namespace {

// The hooks are called from engine callbacks and answer handlers: a fault
// in a window's own hooks is logged here and ends only that call.
template <class F>
auto Guarded(const char* what, F&& body) -> decltype(body())
{
    try {
        return body();
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error, std::string("window layer: ") + what);
    } catch (...) {
        Engine::Debug::LogException("unknown exception", std::string("window layer: ") + what);
    }
    using Result = decltype(body());
    if constexpr (!std::is_void_v<Result>)
        return Result{};
}

void Show(const std::string& name)
{
    Guarded("show window", [&] { GUI_Manager::Instance()->ShowWindowWithName(name, false); });
}

void Hide(const std::string& name)
{
    Guarded("hide window", [&] { GUI_Manager::Instance()->HideWindowWithName(name); });
}

Engine::GameObject* FindUIObject(const std::string& name)
{
    GUI_Root* root = GUI_Root::Instance();
    return root != nullptr ? root->Find(name) : nullptr;
}

// What Install replaced, put back by Uninstall.
struct Saved {
    bool installed = false;
    decltype(ShellHooks::InitWindows) initWindows;
    decltype(ShellHooks::InitReminders) initReminders;
    decltype(ShellHooks::ClearWindowsOnUnload) clearWindows;
    decltype(ShellHooks::ShowWindowWithName) shellShow;
    decltype(ShellHooks::HideWindowWithName) shellHide;
    decltype(ShellHooks::ShowWaitingQueue) waitingQueue;
    decltype(BattleHooks::FindWindowWithName) battleFind;
    decltype(BattleHooks::ShowWindowWithName) battleShow;
    decltype(BattleHooks::HideWindowWithName) battleHide;
    decltype(BattleHooks::UIObjectExists) uiObjectExists;
    decltype(BattleHooks::SetUIObjectActive) setUIObjectActive;
    decltype(DataCenterHooks::HideWindowWithName) storeHide;
};

Saved& SavedHooks()
{
    static Saved saved;
    return saved;
}

} // namespace

void UiHooks::Install()
{
    Saved& saved = SavedHooks();
    if (!saved.installed) {
        saved.installed = true;
        saved.initWindows = ShellHooks::InitWindows;
        saved.initReminders = ShellHooks::InitReminders;
        saved.clearWindows = ShellHooks::ClearWindowsOnUnload;
        saved.shellShow = ShellHooks::ShowWindowWithName;
        saved.shellHide = ShellHooks::HideWindowWithName;
        saved.waitingQueue = ShellHooks::ShowWaitingQueue;
        saved.battleFind = BattleHooks::FindWindowWithName;
        saved.battleShow = BattleHooks::ShowWindowWithName;
        saved.battleHide = BattleHooks::HideWindowWithName;
        saved.uiObjectExists = BattleHooks::UIObjectExists;
        saved.setUIObjectActive = BattleHooks::SetUIObjectActive;
        saved.storeHide = DataCenterHooks::HideWindowWithName;
    }
    ShellHooks::InitWindows = [] { Guarded("read the window table", [] { GUI_Manager::Instance()->Init(); }); };
    ShellHooks::InitReminders = [] {
        Guarded("read the reminder table", [] { GUI_ReminderManager::Instance()->Init(); });
    };
    ShellHooks::ClearWindowsOnUnload = [] {
        Guarded("sweep the windows", [] { GUI_Manager::Instance()->ClearOnUnload(); });
    };
    ShellHooks::ShowWindowWithName = [](const std::string& name) {
        return Guarded("show window",
                       [&] { return GUI_Manager::Instance()->ShowWindowWithName(name, false) != nullptr; });
    };
    ShellHooks::HideWindowWithName = Hide;
    ShellHooks::ShowWaitingQueue = [] {
        Guarded("show the waiting windows", [] { GUI_Manager::Instance()->ShowWaitingQueue(); });
    };

    BattleHooks::FindWindowWithName = [](const std::string& name) {
        return Guarded("find window",
                       [&] { return GUI_Manager::Instance()->FindWindowWithName(name, false) != nullptr; });
    };
    BattleHooks::ShowWindowWithName = Show;
    BattleHooks::HideWindowWithName = Hide;
    BattleHooks::UIObjectExists = [](const std::string& name) { return FindUIObject(name) != nullptr; };
    BattleHooks::SetUIObjectActive = [](const std::string& name, bool active) {
        if (Engine::GameObject* object = FindUIObject(name))
            object->SetActive(active);
        else
            Engine::Debug::LogError("window layer: no interface object \"" + name + "\" below the window root");
    };

    DataCenterHooks::HideWindowWithName = Hide;
}

void UiHooks::Uninstall()
{
    Saved& saved = SavedHooks();
    if (!saved.installed)
        return;
    ShellHooks::InitWindows = saved.initWindows;
    ShellHooks::InitReminders = saved.initReminders;
    ShellHooks::ClearWindowsOnUnload = saved.clearWindows;
    ShellHooks::ShowWindowWithName = saved.shellShow;
    ShellHooks::HideWindowWithName = saved.shellHide;
    ShellHooks::ShowWaitingQueue = saved.waitingQueue;
    BattleHooks::FindWindowWithName = saved.battleFind;
    BattleHooks::ShowWindowWithName = saved.battleShow;
    BattleHooks::HideWindowWithName = saved.battleHide;
    BattleHooks::UIObjectExists = saved.uiObjectExists;
    BattleHooks::SetUIObjectActive = saved.setUIObjectActive;
    DataCenterHooks::HideWindowWithName = saved.storeHide;
    saved = Saved{};
}
