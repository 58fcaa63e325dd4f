/*
 * Shows one record of the social data as a pooled grid entry and sends the requests of its
 * buttons. ShowFriend chooses the list and the visible buttons by page, then copies the record
 * into FriendSimpleInfo. The button handlers work from that copy alone and do nothing without one.
 * OnRecycle drops the copy before the entry goes on to another record.
 */
#include "screens/lobby/GUI_Social_FriendItem.h"

#include "core/MessageBoxType.h"
#include "data/DataCenter.h"
#include "data/config/TextLocalization.h"
#include "network/NetworkManager.h"
#include "screens/lobby/SocialRequests.h"
#include "ui/GUI_MessageManager.h"

#include "engine/Debug.h"

#include <memory>
#include <stdexcept>

namespace {

using SocialRequests::SendForRole;

// The longest name (14 wide characters) fits the entry's name box at this size.
constexpr int kSmallestNameSize = 13;

} // namespace

void GUI_Social_FriendItem::ShowButton(const Engine::Ref<Engine::GameObject>& button, bool shown)
{
    if (Engine::GameObject* object = button.Get())
        object->SetActive(shown);
}

// A position that yields no record ends the method after the buttons are set, leaving names, rank
// and copy unchanged.
void GUI_Social_FriendItem::ShowFriend(int position, E_GUI_Social_PageType pageType, OnToggleItemSelected onSelected)
{
    InitToggleItem(std::move(onSelected), nullptr);
    const PlayerSocialData& social = DataCenter::SocialData();
    const gateproto::FriendInfo* record = nullptr;
    // The friend list serves two pages: with the remove button in removal mode, and with no
    // buttons but the online state on the plain page. Agree and refuse appear only for
    // applications.
    switch (pageType) {
    case E_GUI_Social_PageType::RemoveFriend:
        ShowButton(AgreeButtonObject, false);
        ShowButton(RefuseButtonObject, false);
        ShowButton(RemoveButtonObject, true);
        social.GetCurrentFriend(position, record);
        OnLineState.MuteCouple();
        break;
    case E_GUI_Social_PageType::NewFriend:
        ShowButton(AgreeButtonObject, true);
        ShowButton(RefuseButtonObject, true);
        ShowButton(RemoveButtonObject, false);
        social.GetNewFriend(position, record);
        OnLineState.MuteCouple();
        break;
    case E_GUI_Social_PageType::CurrentFriend:
        ShowButton(AgreeButtonObject, false);
        ShowButton(RefuseButtonObject, false);
        ShowButton(RemoveButtonObject, false);
        social.GetCurrentFriend(position, record);
        // The online state is read from the record, so this page has to check for a missing one
        // before the common check below.
        if (record != nullptr)
            OnLineState.MutexSide(record->online() != 0);
        break;
    default: break;
    }
    if (record == nullptr)
        return;
    // The copy lets a later button press use this record's role id without looking the position up
    // again in a list that may have changed.
    FriendSimpleInfo = *record;
    // Entries are reused, and only the first Bind takes effect. If a long name was shrunk from 20
    // to 15, the next name is still fitted from 20 rather than from 15.
    _NameFit.Bind(PlayerMetaInfo.Name, kSmallestNameSize);
    PlayerMetaInfo.SetMetaInfo(record->game_name(), record->level(), record->icon_id());
    _NameFit.Fit();
    RankTitleInfo.ShowTitleInfoByAccumulateStar(record->division(), record->star_num());
}

void GUI_Social_FriendItem::OnAgreeButtonClicked()
{
    if (FriendSimpleInfo)
        SendForRole<gateproto::AgreeFriendApplyReq>(FriendSimpleInfo->role_id());
}

void GUI_Social_FriendItem::OnRefuseButtonClicked()
{
    if (FriendSimpleInfo)
        SendForRole<gateproto::RefuseFriendApplyReq>(FriendSimpleInfo->role_id());
}

void GUI_Social_FriendItem::OnRemoveButtonClicked()
{
    if (!FriendSimpleInfo)
        return;
    // The text can fail in two ways: an invalid_argument while the name is filled in, or an empty
    // result when there is no such text. Either is logged and ends the method, so no deletion is
    // offered without its question.
    std::optional<std::string> text;
    try {
        text = TextLocalization::ReplaceLocalizationText("ConfirmDeleteFriend", {FriendSimpleInfo->game_name()});
    } catch (const std::invalid_argument& e) {
        Engine::Debug::LogError(std::string("GUI_Social_FriendItem: text \"ConfirmDeleteFriend\": ") + e.what());
        return;
    }
    if (!text) {
        Engine::Debug::LogError("GUI_Social_FriendItem: no text \"ConfirmDeleteFriend\" in the text table");
        return;
    }
    _DeleteConfirmMessage = *text;
    // The entry may be refilled with another friend, or destroyed with its
    // window, while the box waits: the confirmation deletes the friend named
    // in the box, and only while the entry still exists.
    const std::uint32_t roleId = FriendSimpleInfo->role_id();
    // The callback holds this reference instead of the bare pointer, since it may run after the
    // entry is gone, and it carries the role id by value.
    Engine::Ref<GUI_Social_FriendItem> self(this);
    GUI_MessageManager::Instance()->ShowMessage(_DeleteConfirmMessage, MessageBoxType::ConfirmAndCancell,
                                                [self, roleId] {
                                                    if (self)
                                                        SendForRole<gateproto::DeleteFriendReq>(roleId);
                                                });
}

// With the record dropped, a button press on a recycled entry sends nothing. _NameFit is kept on
// purpose: it still holds the template font size for the next fill.
void GUI_Social_FriendItem::OnRecycle()
{
    GUI_ToggleItem::OnRecycle();
    FriendSimpleInfo.reset();
    _DeleteConfirmMessage.clear();
}
