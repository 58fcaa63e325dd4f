/*
 * Connects the lower layers' hooks to the window manager, the reminders, the window root and the
 * audio manager. Install swaps the hooks in through one shared ReplacedHooks object, and Uninstall
 * has that same object put the former ones back. Most calls into the managers run inside Guarded,
 * which names the operation for the log. The singletons are looked up when a hook fires, not when
 * it is installed.
 */
#include "ui/UiHooks.h"

#include "battle/BattleHooks.h"
#include "battle/elements/CrowDieAni.h"
#include "data/DataCenterHooks.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "shell/AudioManager.h"
#include "shell/ShellHooks.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_ReminderManager.h"
#include "ui/GUI_Root.h"
#include "ui/GUI_Tweener.h"
#include "ui/MessageHooks.h"
#include "ui/ReplacedHooks.h"
#include "ui/UIHelper.h"

#include <string>
#include <utility>

namespace {

// The hooks are called from engine callbacks and answer handlers: a fault
// in a window's own hooks is logged here and ends only that call.
template <class F>
auto Guarded(const char* what, F&& body) -> decltype(body())
{
    // Hands on what body returns, so one wrapper serves hooks without a result as well as those
    // that answer a bool.
    return GuardedHook(std::string("window layer: ") + what, std::forward<F>(body));
}

// Drops the window that the manager returns. The shell's hook of the same name needs to know
// whether one came, so it has a lambda of its own.
void Show(const std::string& name)
{
    Guarded("show window", [&] { GUI_Manager::Instance()->ShowWindowWithName(name, false); });
}

// Shared by the shell, battle and data center hooks, so a change here reaches all three.
void Hide(const std::string& name)
{
    Guarded("hide window", [&] { GUI_Manager::Instance()->HideWindowWithName(name); });
}

// Null stands both for a missing root and for a name not found below it; callers cannot tell the
// two apart.
Engine::GameObject* FindUIObject(const std::string& name)
{
    GUI_Root* root = GUI_Root::Instance();
    return root != nullptr ? root->Find(name) : nullptr;
}

// What Install replaced, put back by Uninstall.
ReplacedHooks& Replaced()
{
    // A local static is built at first use and then stays, so Install and Uninstall work on the
    // same list.
    static ReplacedHooks replaced;
    return replaced;
}

} // namespace

void UiHooks::Install()
{
    ReplacedHooks& hooks = Replaced();
    hooks.Replace(ShellHooks::InitWindows,
                  {[] { Guarded("read the window table", [] { GUI_Manager::Instance()->Init(); }); }});
    hooks.Replace(ShellHooks::InitReminders,
                  {[] { Guarded("read the reminder table", [] { GUI_ReminderManager::Instance()->Init(); }); }});
    hooks.Replace(ShellHooks::ClearWindowsOnUnload,
                  {[] { Guarded("sweep the windows", [] { GUI_Manager::Instance()->ClearOnUnload(); }); }});
    hooks.Replace(ShellHooks::ShowWindowWithName, {[](const std::string& name) {
                      return Guarded("show window", [&] {
                          return GUI_Manager::Instance()->ShowWindowWithName(name, false) != nullptr;
                      });
                  }});
    hooks.Replace(ShellHooks::HideWindowWithName, {Hide});
    hooks.Replace(ShellHooks::ShowWaitingQueue,
                  {[] { Guarded("show the waiting windows", [] { GUI_Manager::Instance()->ShowWaitingQueue(); }); }});

    hooks.Replace(BattleHooks::FindWindowWithName, {[](const std::string& name) {
                      return Guarded("find window", [&] {
                          return GUI_Manager::Instance()->FindWindowWithName(name, false) != nullptr;
                      });
                  }});
    hooks.Replace(BattleHooks::ShowWindowWithName, {Show});
    hooks.Replace(BattleHooks::HideWindowWithName, {Hide});
    hooks.Replace(BattleHooks::UIObjectExists, {[](const std::string& name) { return FindUIObject(name) != nullptr; }});
    hooks.Replace(BattleHooks::SetUIObjectActive, {[](const std::string& name, bool active) {
                      if (Engine::GameObject* object = FindUIObject(name))
                          object->SetActive(active);
                      else
                          Engine::Debug::LogError("window layer: no interface object \"" + name +
                                                  "\" below the window root");
                  }});

    hooks.Replace(DataCenterHooks::HideWindowWithName, {Hide});

    // A window's open sound plays on the audio manager when there is one.
    hooks.Replace(GUI_Window::SoundPlayer, {[](const std::string& sound) {
                      if (AudioManager* audio = AudioManager::Instance())
                          audio->PlaySound(sound, 0.0f);
                  }});
    // A destroyed crown's effect plays its tweens, then goes; without any
    // there is nothing to wait for.
    hooks.Replace(CrowDieAni::PlayTweens, {[](Engine::GameObject& object, std::function<void()> onEnd) {
                      // Without a tweener PlayTweenerAni would have nobody to give the callback
                      // to, so onEnd has to run here at once.
                      if (object.GetComponentsInChildren<GUI_Tweener>(true).empty()) {
                          onEnd();
                          return;
                      }
                      // Plays forward, descendants included. onEnd goes to the tweener that ends
                      // last: a delay of 0.2 with a duration of 0.5 (0.7) wins over no delay with
                      // 0.6.
                      UIHelper::PlayTweenerAni(&object, std::move(onEnd), true, true);
                  }});
    // Tips and boxes of the layers below.
    MessageHooks::Install();
}

// Undoes Install in reverse: the message hooks went in last and come out first.
void UiHooks::Uninstall()
{
    MessageHooks::Uninstall();
    Replaced().RestoreAll();
}
