/*
 * Registers the matching window and the row of its friend list with the class registry, under the
 * names of their fields and methods; the strings are not checked by the compiler against the
 * members they stand for.
 */
#include "screens/lobby/LobbyScreens.h"

#include "engine/ClassRegistry.h"
#include "engine/PresentationComponents.h"
#include "screens/lobby/MatchingFriendItem.h"
#include "screens/lobby/MatchingUI.h"
#include "ui/ExtrScrollItem.h"

void RegisterMatchingScreens()
{
    using Engine::ClassRegistry;
    // Run-time state such as the friend data and the contents of the team slots is not registered,
    // as OnAwake builds it from TeamPlayerObjs and the other fields. PrepareMatching here is the
    // window's own, which fills in the local player and sends nothing.
    ClassRegistry::Register<MatchingUI>("MatchingUI")
        .Inherit<GUI_Window>()
        .Field("InviteInterval", &MatchingUI::InviteInterval)
        .Field("FriendRefrushInterval", &MatchingUI::FriendRefrushInterval)
        .Field("TeamPlayerObjs", &MatchingUI::TeamPlayerObjs)
        .Field("StartBnt", &MatchingUI::StartBnt)
        .Field("CloseBnt", &MatchingUI::CloseBnt)
        .Field("ModeTxt", &MatchingUI::ModeTxt)
        .Field("FriendListScr", &MatchingUI::FriendListScr)
        .Field("FriendItemPre", &MatchingUI::FriendItemPre)
        .Field("NoFriendTip", &MatchingUI::NoFriendTip)
        .Field("inviteeTipTxt", &MatchingUI::inviteeTipTxt)
        .Method("Close", &MatchingUI::Close)
        .Method("StartGame", &MatchingUI::StartGame)
        .Method("PrepareMatching", &MatchingUI::PrepareMatching);
    // Awake already binds InviteBnt to Invite in code; the Method entry adds access by name.
    ClassRegistry::Register<MatchingFriendItem>("MatchingFriendItem")
        .Inherit<ExtrScrollItem>()
        .Field("StateBgSprite", &MatchingFriendItem::StateBgSprite)
        .Field("InviteBnt", &MatchingFriendItem::InviteBnt)
        .Field("HeaderIcon", &MatchingFriendItem::HeaderIcon)
        .Field("DivisionImg", &MatchingFriendItem::DivisionImg)
        .Field("NameTxt", &MatchingFriendItem::NameTxt)
        .Field("DivisionTxt", &MatchingFriendItem::DivisionTxt)
        .Field("StateBg", &MatchingFriendItem::StateBg)
        .Field("StateTxt", &MatchingFriendItem::StateTxt)
        .Field("LatestInvitedImg", &MatchingFriendItem::LatestInvitedImg)
        .Field("CountTimeTxt", &MatchingFriendItem::CountTimeTxt)
        .Field("TimerPanel", &MatchingFriendItem::TimerPanel)
        .Field("UnderlevelTxt", &MatchingFriendItem::UnderlevelTxt)
        .Method("Invite", &MatchingFriendItem::Invite);
}
