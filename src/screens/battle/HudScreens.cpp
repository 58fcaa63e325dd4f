// The battle windows of this group: heads-up display, input buttons, broadcast messages, quick chat.
#include "screens/battle/BattleScreens.h"

#include "battle/BattleHooks.h"
#include "battle/input/InputType.h"
#include "engine/ClassRegistry.h"
#include "engine/PresentationComponents.h"
#include "screens/battle/BattleUI.h"
#include "screens/battle/BattleUIBdButton.h"
#include "screens/battle/BroadcastMsgUI.h"
#include "screens/battle/DownButton.h"
#include "screens/battle/InputButton.h"
#include "ui/GUI_Window.h"
#include "ui/ReplacedHooks.h"

#include <cstdint>
#include <string>
#include <utility>

// Binds names to members of the battle screen classes in the ClassRegistry. The names are separate
// literals: renaming a C++ member does not change them, and a new field has to be added here as
// well to be registered.
void RegisterHudScreens()
{
    using Engine::ClassRegistry;
    // Only the pictures set on the template are listed. Callback, inputType and the pressed flag
    // are run-time state, which init sets up.
    ClassRegistry::Register<InputButton>("InputButton")
        .Field("BtnImage", &InputButton::BtnImage)
        .Field("NormalSprite", &InputButton::NormalSprite)
        .Field("PressSprite", &InputButton::PressSprite);
    // The picture fields come from InputButton through Inherit, so only progress is added.
    ClassRegistry::Register<DownButton>("DownButton").Inherit<InputButton>().Field("progress", &DownButton::progress);
    ClassRegistry::Register<BattleUIBdButton>("BattleUIBdButton")
        .Field("broadcastId", &BattleUIBdButton::broadcastId)
        .Method("Click", &BattleUIBdButton::Click);
    ClassRegistry::Register<BroadcastMsgUI>("BroadcastMsgUI")
        .Field("bntCdtime", &BroadcastMsgUI::bntCdtime)
        .Field("msgShowTime", &BroadcastMsgUI::msgShowTime)
        .Field("msgObj", &BroadcastMsgUI::msgObj)
        .Field("msgIconImg", &BroadcastMsgUI::msgIconImg)
        .Field("msgTxt", &BroadcastMsgUI::msgTxt)
        .Method("HideMessage", &BroadcastMsgUI::HideMessage);
    ClassRegistry::Register<BattleUI>("BattleUI")
        .Inherit<GUI_Window>()
        .Field("LeftHandle", &BattleUI::LeftHandle)
        .Field("RightHandle", &BattleUI::RightHandle)
        .Field("UpBnt", &BattleUI::UpBnt)
        .Field("DownBnt", &BattleUI::DownBnt)
        .Field("LeftBnt", &BattleUI::LeftBnt)
        .Field("RightBnt", &BattleUI::RightBnt)
        .Field("MenuBnt", &BattleUI::MenuBnt)
        .Field("broadcast", &BattleUI::broadcast)
        .Field("locationHint", &BattleUI::locationHint)
        .Field("TimeBG", &BattleUI::TimeBG)
        .Field("TipTxt", &BattleUI::TipTxt)
        .Field("TipAnimator", &BattleUI::TipAnimator)
        .Field("TeamSlider", &BattleUI::TeamSlider)
        .Field("TeamSliderTex", &BattleUI::TeamSliderTex)
        .Method("MenuEvent", &BattleUI::MenuEvent);
}

namespace {

// The hooks run inside the battle's steps and the characters' view: a
// fault of the battle screen is logged here and ends only that call.
template <class F>
auto Guarded(const char* what, F&& body) -> decltype(body())
{
    // The label gets a prefix: "quick chat" is passed on as "battle screen: quick chat".
    return GuardedHook(std::string("battle screen: ") + what, std::forward<F>(body));
}

// One set shared by install and uninstall, created on first use. Both must go through this
// function, so that RestoreAll works on the object that holds the replacements.
ReplacedHooks& Replaced()
{
    static ReplacedHooks replaced;
    return replaced;
}

} // namespace

// Points the BattleHooks at the battle screen. The hooks ask for BattleUI::Instance() when they
// are called instead of holding a pointer, so they can be installed before a screen exists and
// stay in place after it is gone; with no screen BattleUIExists answers false and the others do
// nothing.
void InstallHudHooks()
{
    ReplacedHooks& hooks = Replaced();
    hooks.Replace(BattleHooks::BattleUIExists, {[] { return BattleUI::Instance() != nullptr; }});
    // The code arrives as a plain number and is cast to InputType for the screen. The inner lambda
    // borrows player and code by reference, so it has to run before the hook returns and must not
    // be stored.
    hooks.Replace(BattleHooks::BattleUIHandleMessage, {[](Player& player, std::uint32_t code) {
                      Guarded("quick chat", [&] {
                          if (BattleUI* screen = BattleUI::Instance())
                              screen->HandleMessage(player, static_cast<InputType>(code));
                      });
                  }});
    hooks.Replace(BattleHooks::BattleUISetOwnPlayer, {[](Player& player) {
                      Guarded("own player", [&] {
                          if (BattleUI* screen = BattleUI::Instance())
                              screen->SetOwnPlayer(player);
                      });
                  }});
    // Shares the label "own player" with the hook above, so a fault logged under it may come from
    // setting or from clearing.
    hooks.Replace(BattleHooks::BattleUIClearOwnPlayer, {[](Player& player) {
                      Guarded("own player", [&] {
                          if (BattleUI* screen = BattleUI::Instance())
                              screen->ClearOwnPlayer(player);
                      });
                  }});
}

// Without an earlier install this works on a set that holds no replacements.
void UninstallHudHooks() { Replaced().RestoreAll(); }
