/*
 * Turns a typed role id into a search and a found player into a friend application. A search click
 * parses the input, drops the previous result and sends the request; the answer comes back through
 * an event of the social data. A found player is stored in _SearchResult, which is the only source
 * of the id that the apply button sends. The apply answer then disables that button until another
 * search finds a player.
 */
#include "screens/lobby/GUI_Social_AddFriendUI.h"

#include "data/DataCenter.h"
#include "network/NetworkManager.h"
#include "screens/lobby/GUI_SocialUI.h"
#include "screens/lobby/SocialRequests.h"
#include "ui/GUI_WindowNeeds.h"

#include <limits>
#include <memory>

namespace {

using SocialRequests::SendForRole;

// The longest name (14 wide characters) fits the name boxes at this size.
constexpr int kSmallestNameSize = 15;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

void SetNumber(const Engine::Ref<Engine::Text>& text, std::uint32_t value)
{
    if (Engine::Text* t = text.Get())
        t->SetText(std::to_string(value));
}

} // namespace

// " 42 " gives 42 and "007" gives 7. Empty or blank input, a sign, or a space between digits gives
// none.
std::optional<std::uint32_t> GUI_Social_AddFriendUI::ParseRoleId(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    if (begin == end)
        return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Checking after each digit keeps the 64-bit value far from overflow, however long the
        // input is. "4294967295" passes; "4294967296" is refused at its last digit.
        if (value > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

void GUI_Social_AddFriendUI::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("FriendIdInput", FriendIdInput);
    needs.Field("ApplyAddButton", ApplyAddButton);
    needs.Field("CurerntFriendCount", CurerntFriendCount);
    needs.Field("MyIdString", MyIdString);
}

void GUI_Social_AddFriendUI::OnStart()
{
    // Both name texts are bound before any search result is written, while they still have their
    // template font sizes.
    _InfoNameFit.Bind(PlayerMetaInfo.Name, kSmallestNameSize);
    _ItemNameFit.Bind(ItemPlayerMetaInfo.Name, kSmallestNameSize);
    InfoArea.NegativeSideUp();
    // Before the first search there is neither a player nor a failed search to report, so this
    // couple is muted instead of being set to its not-found side.
    ItemAndError.MuteCouple();
    if (Engine::Text* text = MyIdString.Get())
        text->SetText(std::to_string(DataCenter::MetaData().RoleId));
    RefreshFriendCount();
}

// Both handlers capture this window; OnDisable removes them by owner, so answers arriving while
// the window is disabled do not reach it.
void GUI_Social_AddFriendUI::OnEnable()
{
    PlayerSocialData& social = DataCenter::SocialData();
    social.OnSearchFriendResult.Add([this](const gateproto::FriendInfo* info) { OnFriendSearchResult(info); }, this);
    social.OnApplyAddFriendResult.Add([this](bool success) { OnApplyAddFriendResult(success); }, this);
}

void GUI_Social_AddFriendUI::OnDisable()
{
    PlayerSocialData& social = DataCenter::SocialData();
    social.OnSearchFriendResult.RemoveOwner(this);
    social.OnApplyAddFriendResult.RemoveOwner(this);
}

void GUI_Social_AddFriendUI::OnSearchButtonClicked()
{
    Engine::InputField* input = FriendIdInput.Get();
    if (input == nullptr)
        return;
    const std::optional<std::uint32_t> roleId = ParseRoleId(input->GetText());
    if (!roleId)
        return;
    // Forgetting the old result before sending means that an apply click during the wait sends
    // nothing, instead of applying to the player found earlier.
    _SearchResult.reset();
    SendForRole<gateproto::SearchFriendReq>(*roleId);
}

void GUI_Social_AddFriendUI::OnFriendSearchResult(const gateproto::FriendInfo* info)
{
    // _SearchResult was already emptied by the search click, so only the two areas have to change
    // here.
    if (info == nullptr) {
        InfoArea.NegativeSideUp();
        ItemAndError.NegativeSideUp();
        return;
    }
    // The record is copied because the apply click comes later, when the pointer passed to this
    // handler may no longer be valid.
    _SearchResult = *info;
    InfoArea.PositiveSideUp();
    PlayerMetaInfo.SetMetaInfo(info->game_name(), info->level(), info->icon_id());
    // Each fit follows the SetMetaInfo that writes its name, as the width is measured on the text
    // being shown.
    _InfoNameFit.Fit();
    RankTitleInfo.ShowTitleInfoByAccumulateStar(info->division(), info->star_num());
    ItemAndError.PositiveSideUp();
    ItemPlayerMetaInfo.SetMetaInfo(info->game_name(), info->level(), info->icon_id());
    _ItemNameFit.Fit();
    ItemRankTitleInfo.ShowTitleInfoByAccumulateStar(info->division(), info->star_num());
    SetNumber(TotalPlayCountText, info->game_times());
    SetNumber(MaxBreakCountText, info->max_break_num());
    SetNumber(MaxBeatCountText, info->max_kill_num());
    SetNumber(MaxStarCountText, info->max_crown_num());
    SetNumber(ExteriorCountText, info->skin_num());
    // Undoes the disabling done by an earlier application, so the player just found can be applied
    // to.
    if (Engine::Button* button = ApplyAddButton.Get())
        button->SetInteractable(true);
}

void GUI_Social_AddFriendUI::OnApplyAddButtonClicked()
{
    if (_SearchResult)
        SendForRole<gateproto::ApplyAddFriendReq>(_SearchResult->role_id());
}

// The button is disabled whether the application succeeded or not; a new successful search enables
// it again.
void GUI_Social_AddFriendUI::OnApplyAddFriendResult(bool)
{
    if (Engine::Button* button = ApplyAddButton.Get())
        button->SetInteractable(false);
}

void GUI_Social_AddFriendUI::RefreshFriendCount()
{
    if (Engine::Text* text = CurerntFriendCount.Get())
        text->SetText(GUI_SocialUI::FriendCountText());
}
