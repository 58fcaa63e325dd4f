/*
 * Registers five lobby windows with the class registry, tying the strings for a class and its
 * members to the C++ type and member pointers. RegisterOverlayScreens hands over only names and
 * addresses and calls no screen method itself. The compiler checks the pointers but not the
 * strings, so renaming a member means changing its string by hand.
 */
#include "screens/lobby/LobbyScreens.h"

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/ClassRegistry.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/lobby/GUI_NetworkBusyUI.h"
#include "screens/lobby/InvitedTipUI.h"
#include "screens/lobby/LoginQueneUI.h"
#include "screens/lobby/LoginUI.h"
#include "screens/lobby/WaitingUI.h"

void RegisterOverlayScreens()
{
    using Engine::ClassRegistry;
    // "Show" is also the string that WaitingUI::OnStart passes to Invoke for its delayed call, so
    // the two have to stay the same.
    ClassRegistry::Register<WaitingUI>("WaitingUI")
        .Inherit<GUI_Window>()
        .Field("text", &WaitingUI::text)
        .Field("ElementGroup", &WaitingUI::ElementGroup)
        .Method("Show", &WaitingUI::Show);
    ClassRegistry::Register<LoginQueneUI>("LoginQueneUI").Inherit<GUI_Window>().Field("number", &LoginQueneUI::number);
    ClassRegistry::Register<GUI_NetworkBusyUI>("GUI_NetworkBusyUI")
        .Inherit<GUI_Window>()
        .Field("DefaultFormat", &GUI_NetworkBusyUI::DefaultFormat)
        .Field("BusyText", &GUI_NetworkBusyUI::BusyText);
    ClassRegistry::Register<LoginUI>("LoginUI")
        .Inherit<GUI_Window>()
        .Field("startButton", &LoginUI::startButton)
        .Method("StartGame", &LoginUI::StartGame)
        .Method("EnterGame", &LoginUI::EnterGame);
    // CloseUI is the one method registered here; the three buttons go in as fields only.
    ClassRegistry::Register<InvitedTipUI>("InvitedTipUI")
        .Inherit<GUI_Window>()
        .Field("InvitedValidTime", &InvitedTipUI::InvitedValidTime)
        .Field("Headericon", &InvitedTipUI::Headericon)
        .Field("ModeTxt", &InvitedTipUI::ModeTxt)
        .Field("NameTxt", &InvitedTipUI::NameTxt)
        .Field("DivisionTxt", &InvitedTipUI::DivisionTxt)
        .Field("DivisionImg", &InvitedTipUI::DivisionImg)
        .Field("AgreeBnt", &InvitedTipUI::AgreeBnt)
        .Field("RefuseBnt", &InvitedTipUI::RefuseBnt)
        .Field("CloseBnt", &InvitedTipUI::CloseBnt)
        .Field("CountTimeTxt", &InvitedTipUI::CountTimeTxt)
        .Method("CloseUI", &InvitedTipUI::CloseUI);
}
