/*
 * Draws one row of the matching window's friend list and passes its invite click on. Reset does
 * the drawing: it takes the friend at the given position and any running invitation from the
 * window's FriendData, and picks texts, countdown, background and button from the two. SetManager
 * has to come before Reset, since a row without a matching window hides itself.
 */
#include "screens/lobby/MatchingFriendItem.h"

#include "data/config/CSV_b_division_temlate.h"
#include "data/config/CSV_b_head_icon.h"
#include "screens/lobby/MatchingUI.h"
#include "shell/TimeFormater.h"
#include "ui/GUI_Tools.h"

#include <array>
#include <cstdint>
#include <string>

namespace {

// Has to equal E_State_NotInTeam in MatchingUI.cpp, which is local to that file.
constexpr std::uint32_t E_State_NotInTeam = 3;

void ShowObject(const Engine::Component* component, bool shown)
{
    if (component != nullptr)
        component->gameObject()->SetActive(shown);
}

} // namespace

MatchingUI* MatchingFriendItem::m_manager() const { return _manager.Get(); }

void MatchingFriendItem::SetManager(Engine::Object* manager)
{
    ExtrScrollItem::SetManager(manager);
    // Another kind of manager gives null here; Reset then hides the row and Invite does nothing.
    _manager = dynamic_cast<MatchingUI*>(manager);
}

void MatchingFriendItem::Awake()
{
    if (Engine::Button* button = InviteBnt.Get()) {
        // The click handler holds a Ref and tests it, so a click after the row is gone is ignored.
        const Engine::Ref<MatchingFriendItem> self(this);
        button->OnClick().Add([self] {
            if (MatchingFriendItem* row = self.Get())
                row->Invite();
        });
    }
}

// Passes the row's position in the sorted friend list, not a role id; the window looks the friend
// up from it.
void MatchingFriendItem::Invite()
{
    if (MatchingUI* manager = _manager.Get())
        manager->InviteFriend(id());
}

void MatchingFriendItem::Reset(int vId)
{
    ExtrScrollItem::Reset(vId);
    MatchingUI* manager = _manager.Get();
    MatchingUI::FriendData* data = manager != nullptr ? &manager->m_data() : nullptr;
    const gateproto::FriendStateViewUnit* state = data != nullptr ? data->FriendAt(vId) : nullptr;
    if (state == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    const bool online = state->is_online() == 1;

    GUI_Tools::TextTool::SetText(NameTxt.Get(), state->name());
    if (auto head = CSV_b_head_icon::FindData(static_cast<int>(state->icon_id())))
        GUI_Tools::IconTool::SetIconByAtlasName(HeaderIcon.Get(), "Atlas_UI_Head_Icon", head->Icon);
    if (auto division = CSV_b_division_temlate::FindData(static_cast<int>(state->divison()))) {
        GUI_Tools::IconTool::SetIconByAtlasName(DivisionImg.Get(), "Atlas_UI_Rank_Icon", division->Icon);
        GUI_Tools::TextTool::SetText(DivisionTxt.Get(), division->Name);
    }
    ShowObject(LatestInvitedImg.Get(), data->IsLatestInvited(state->role_id()));

    const MatchingUI::InvitedRecord* record = data->FindRecord(state->role_id());
    Engine::Text* stateText = StateTxt.Get();
    if (record != nullptr) {
        if (stateText != nullptr) {
            stateText->Alignment = Engine::TextAnchor::MiddleLeft;
            stateText->SetText(data->RecordText(*record));
        }
        std::array<std::int32_t, 4> digits{};
        // Only the seconds digits are shown: 7 seconds left gives 0 and 7.
        TimeFormater::FormatMinute(static_cast<std::uint32_t>(record->remaningTime), digits);
        for (std::size_t i = 0; i < 2 && i < CountTimeTxt.size(); ++i)
            GUI_Tools::TextTool::SetText(CountTimeTxt[i].Get(), std::to_string(digits[2 + i]));
        if (Engine::GameObject* panel = TimerPanel.Get())
            panel->SetActive(true);
    } else {
        if (stateText != nullptr) {
            stateText->Alignment = Engine::TextAnchor::MiddleCenter;
            stateText->SetText(data->StateText(*state));
        }
        if (Engine::GameObject* panel = TimerPanel.Get())
            panel->SetActive(false);
    }

    // Offline wins over refused: a friend who refused and then went offline gets sprite 1. With
    // fewer than three sprites the background is left alone.
    if (StateBgSprite.size() >= 3 && StateBg.Get() != nullptr) {
        std::size_t sprite = 0;
        if (!online)
            sprite = 1;
        else if (record != nullptr && record->state == MatchingUI::InvitedState::Refused)
            sprite = 2;
        GUI_Tools::IconTool::SetIcon(StateBg.Get(), StateBgSprite[sprite]);
    }

    // A negative opening level sets no limit; with 15, a friend of level 14 gets the under-level
    // text and no invite button.
    const int openLevel = data->m_openLevel;
    const bool levelHolds = openLevel < 0 || static_cast<std::int64_t>(state->level()) >= openLevel;
    // A running record hides the button, so after an invitation or a refusal the friend can be
    // invited from here again only once that record is gone.
    ShowObject(InviteBnt.Get(), record == nullptr && manager->isHost() && online &&
                                    state->is_in_team() == E_State_NotInTeam && levelHolds);
    if (Engine::Text* under = UnderlevelTxt.Get()) {
        if (!levelHolds)
            under->SetText(data->underOpenLevelStr);
        under->gameObject()->SetActive(!levelHolds);
    }
}
