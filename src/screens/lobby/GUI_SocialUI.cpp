/*
 * Drives a window with three list modes over one grid and one detail panel. Choosing a tab empties
 * both and requests a list; the answer arrives as a change event of the social data, whose handler
 * fills the grid. Removal mode skips the request and fills from the stored friends. Filling
 * reaches DisplayFriend for the slots, which takes entries from the pool, and selecting an entry
 * sends its record to the detail panel. _CurrentPageType decides which list the positions refer
 * to, so it has to be set before the grid is filled.
 */
#include "screens/lobby/GUI_SocialUI.h"

#include "assets/AssetManager.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_player_levels.h"
#include "network/NetworkManager.h"
#include "screens/lobby/GUI_Social_FriendItem.h"
#include "ui/GUI_Manager.h"
#include "ui/GUI_ReminderManager.h"
#include "ui/GUI_ScrollItem.h"
#include "ui/GUI_WindowNeeds.h"

#include "engine/Debug.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/Template.h"

#include <algorithm>
#include <exception>

namespace {

// The longest name (14 wide characters) fits the detail panel's name box at this size.
constexpr int kSmallestNameSize = 12;

constexpr int kPoolStart = 5;
constexpr int kPoolStep = 2;

// Works for request types that need nothing but the session id.
template <class Request>
void SendListRequest()
{
    auto request = std::make_shared<Request>();
    request->set_session_id(DataCenter::sessionId);
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, request, false);
}

// Takes 64 bits so that the difference of two 32-bit values arrives whole before it is cut to its
// sign: 12 − 30 = −18 becomes −1.
int Clamp1(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, -1, 1)); }

void SetNumber(const Engine::Ref<Engine::Text>& text, std::uint32_t value)
{
    if (Engine::Text* t = text.Get())
        t->SetText(std::to_string(value));
}

} // namespace

// A failing table lookup is logged and counts as no bonus, so the limit falls back to the default.
// With a default of 50 and a bonus of 5 the result is 55, and FriendCountText gives "3/55" for
// three friends.
int GUI_SocialUI::FriendLimit()
{
    int bonus = 0;
    try {
        if (auto row = CSV_b_player_levels::FindData(static_cast<int>(DataCenter::MetaData().Level())))
            bonus = row->friend_bonus;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("GUI_SocialUI: the player level table: ") + e.what());
    }
    return DataCenter::SocialData()._DefaultMaxCount + bonus;
}

std::string GUI_SocialUI::FriendCountText()
{
    return std::to_string(DataCenter::SocialData().CurrentFriendCount()) + "/" + std::to_string(FriendLimit());
}

void GUI_SocialUI::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("GridLayouHelper", GridLayouHelper);
    needs.Field("SocialItemToggleGroup", SocialItemToggleGroup);
    needs.Field("CurerntFriendCount", CurerntFriendCount);
}

void GUI_SocialUI::OnStart()
{
    // Without the template the pool stays null; DisplayFriend then leaves the slots without
    // entries, and the rest of the window still starts.
    if (auto source = AssetManager::Load<Engine::Template>(GUI_Social_FriendItem::TemplatePath))
        _SocialItemPool = std::make_unique<GUI_LogicObjectPool>(source, kPoolStart, kPoolStep);
    else
        Engine::Debug::LogError(std::string("GUI_SocialUI: no entry template \"") +
                                GUI_Social_FriendItem::TemplatePath + "\"");
    // The pool and this action are in place before the default page is selected, so a fill that
    // follows the selection can already produce entries.
    if (GUI_GridLayoutGroupHelper* grid = GridLayouHelper.Get())
        grid->SetScrollAction([this](GUI_ScrollItem* item) { DisplayFriend(item); });
    if (GUI_ExtendToggleItem* page = DefaultPage.Get())
        page->Select();
    RefreshFriendCount();
    GUI_ReminderManager::Instance()->CheckRemindForWindow(WindowName(), PbCommon::E_Message_Friend_Apply);
}

// The handlers capture this window, so OnDisable must remove them under the same owner. While
// disabled, the window gets no list changes.
void GUI_SocialUI::OnEnable()
{
    PlayerSocialData& social = DataCenter::SocialData();
    social.OnCurrentFriendListChange.Add([this] { OnCurrentFriendListChange(); }, this);
    social.OnNewFriendListChange.Add([this] { OnNewFriendListChange(); }, this);
}

void GUI_SocialUI::OnDisable()
{
    PlayerSocialData& social = DataCenter::SocialData();
    social.OnCurrentFriendListChange.RemoveOwner(this);
    social.OnNewFriendListChange.RemoveOwner(this);
}

void GUI_SocialUI::OnDestroyed()
{
    // Entries waiting in the pool lie under no window: they go with it.
    if (_SocialItemPool)
        _SocialItemPool->ClearPool();
}

// The detail panel is emptied first because its record belongs to the page being left. The grid
// stays empty until the answer raises the list's change event.
void GUI_SocialUI::OnFriendPageSelected()
{
    RefreshPlayerSimpleInfo(nullptr);
    _CurrentPageType = E_GUI_Social_PageType::CurrentFriend;
    ClearGrid();
    SendListRequest<gateproto::FriendListReq>();
}

void GUI_SocialUI::OnNewFriendPageSelected()
{
    RefreshPlayerSimpleInfo(nullptr);
    _CurrentPageType = E_GUI_Social_PageType::NewFriend;
    ClearGrid();
    SendListRequest<gateproto::FriendApplyListReq>();
}

// Removal mode shows the friends already stored, so it can fill the grid at once without asking
// the server.
void GUI_SocialUI::OnRemoveFriendButtonClicked()
{
    RefreshPlayerSimpleInfo(nullptr);
    _CurrentPageType = E_GUI_Social_PageType::RemoveFriend;
    ClearGrid();
    FillGrid(DataCenter::SocialData().CurrentFriendCount());
}

void GUI_SocialUI::OnAddNewFriendButtonClicked() { GUI_Manager::Instance()->ShowWindowWithName(AddFriendUIName); }

// The count and the detail panel are refreshed on every page, but the grid is rebuilt only on the
// two pages that show friends; a grid of applications keeps its entries.
void GUI_SocialUI::OnCurrentFriendListChange()
{
    RefreshFriendCount();
    RefreshPlayerSimpleInfo(nullptr);
    if (_CurrentPageType == E_GUI_Social_PageType::CurrentFriend ||
        _CurrentPageType == E_GUI_Social_PageType::RemoveFriend) {
        ClearGrid();
        FillGrid(DataCenter::SocialData().CurrentFriendCount());
    }
}

void GUI_SocialUI::OnNewFriendListChange()
{
    RefreshPlayerSimpleInfo(nullptr);
    if (_CurrentPageType == E_GUI_Social_PageType::NewFriend) {
        ClearGrid();
        // The list may not exist yet, which counts as zero entries.
        const auto& list = DataCenter::SocialData().NewFriendList();
        FillGrid(list ? static_cast<int>(list->size()) : 0);
    }
}

void GUI_SocialUI::ClearGrid()
{
    if (GUI_GridLayoutGroupHelper* grid = GridLayouHelper.Get())
        grid->Clear();
}

void GUI_SocialUI::FillGrid(int count)
{
    GUI_GridLayoutGroupHelper* grid = GridLayouHelper.Get();
    if (grid == nullptr)
        return;
    grid->FillPage(count);
    // The content grows with the entries, so the view scrolls over all of them.
    Engine::RectTransform* content = grid->ContentRect();
    Engine::LayoutGroup* layout = grid->LayoutComponent();
    Engine::RectTransform* view = grid->ViewRect();
    if (content != nullptr && layout != nullptr) {
        // The content is at least as high as the view. With a view of 400, entries needing 250
        // give a content height of 400, and entries needing 900 give 900. Without a view the
        // minimum is 0.
        const float least = view != nullptr ? view->Size().y : 0.0f;
        const Engine::Vector2 size = content->SizeDelta();
        content->SetSizeDelta({size.x, std::max(least, layout->TotalPreferredSize(1))});
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
    // The comparison receives positions in the page's list and looks the records up again through
    // RecordAt.
    grid->Sort([this](int a, int b) { return CompareComponent(a, b); }, true);
}

// Both friend pages read the same list; only the applications page reads the other. The result
// stays null when the lookup sets no record.
const gateproto::FriendInfo* GUI_SocialUI::RecordAt(int position) const
{
    const gateproto::FriendInfo* info = nullptr;
    if (_CurrentPageType == E_GUI_Social_PageType::NewFriend)
        DataCenter::SocialData().GetNewFriend(position, info);
    else
        DataCenter::SocialData().GetCurrentFriend(position, info);
    return info;
}

// A positive result ranks the first record higher. Online at level 1 against offline at level 60
// gives 1, because levels count only when the online values are equal. Two missing records compare
// as 0, which keeps the comparison symmetric.
int GUI_SocialUI::CompareComponent(int item1Index, int item2Index) const
{
    const gateproto::FriendInfo* first = RecordAt(item1Index);
    const gateproto::FriendInfo* second = RecordAt(item2Index);
    if (first == nullptr || second == nullptr)
        return first != nullptr ? 1 : (second != nullptr ? -1 : 0);
    if (first->online() == second->online())
        return Clamp1(static_cast<std::int64_t>(first->level()) - second->level());
    return Clamp1(static_cast<std::int64_t>(first->online()) - second->online());
}

void GUI_SocialUI::DisplayFriend(GUI_ScrollItem* item)
{
    if (item == nullptr || !_SocialItemPool)
        return;
    // The pool hands out a general component; one that is not a friend entry is left unused and
    // the slot gets no target.
    auto* entry = dynamic_cast<GUI_Social_FriendItem*>(_SocialItemPool->GetOneLogicComponent());
    if (entry == nullptr)
        return;
    item->SetTarget(entry);
    entry->RegistToGroup(SocialItemToggleGroup.Get());
    // LogicIndex gives the record's position in the list, and the current page decides which list
    // and which buttons the entry uses.
    entry->ShowFriend(item->LogicIndex(), _CurrentPageType,
                      [this](GUI_Social_FriendItem* selected) { OnFriendItemSelected(selected); });
}

void GUI_SocialUI::OnFriendItemSelected(GUI_Social_FriendItem* item)
{
    if (item == nullptr)
        return;
    // The pointer leads into the entry's own copy of the record and is used only during this call,
    // so recycling the entry later does no harm to the panel.
    RefreshPlayerSimpleInfo(item->FriendSimpleInfo ? &*item->FriendSimpleInfo : nullptr);
}

void GUI_SocialUI::RefreshPlayerSimpleInfo(const gateproto::FriendInfo* info)
{
    // Binding on every call is harmless since only the first successful one counts. It comes
    // before any name is fitted, so the remembered size is the template's.
    _DetailNameFit.Bind(PlayerMetaInfo.Name, kSmallestNameSize);
    // With no record the texts are reset rather than hidden. The empty name needs no fitting; the
    // next record's Fit starts from the template size anyway.
    if (info == nullptr) {
        PlayerMetaInfo.SetMetaInfo("", 0, 0);
        RankTitleInfo.ShowTitleInfoByAccumulateStar(0, 0);
        for (const auto* text : {&TotalPlayCount, &MaxBreakCount, &MaxBeatCount, &MaxStarCount, &TotalExteriorCount})
            SetNumber(*text, 0);
        return;
    }
    PlayerMetaInfo.SetMetaInfo(info->game_name(), info->level(), info->icon_id());
    _DetailNameFit.Fit();
    RankTitleInfo.ShowTitleInfoByAccumulateStar(info->division(), info->star_num());
    SetNumber(TotalPlayCount, info->game_times());
    SetNumber(MaxBreakCount, info->max_break_num());
    SetNumber(MaxBeatCount, info->max_kill_num());
    SetNumber(MaxStarCount, info->max_crown_num());
    SetNumber(TotalExteriorCount, info->skin_num());
}

void GUI_SocialUI::RefreshFriendCount()
{
    if (Engine::Text* text = CurerntFriendCount.Get())
        text->SetText(FriendCountText());
}
