/*
 * Holds the logic that result rows share, as free functions without state of their own. The caller
 * passes in its widgets and its isAttention flag. OffersAttention decides whether the friend
 * button is offered, ShowAttention displays that decision, and ApplyOnce sends the request and
 * sets the flag that a later ShowAttention reads.
 */
#include "screens/battle/ResultPlayerRow.h"

#include "battle/player/Player.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_head_icon.h"
#include "network/NetworkManager.h"
#include "ui/GUI_Tools.h"

#include "gateproto/gateproto.pb.h"

#include <cstdio>
#include <memory>

namespace ResultPlayerRow {

void ShowColumns(const Player& player, const Columns& columns)
{
    GUI_Tools::TextTool::SetText(columns.nameTxt, player.nickname());
    GUI_Tools::TextTool::SetText(columns.killNumTxt, std::to_string(player.killCount()));
    GUI_Tools::TextTool::SetText(columns.scoreTxt, std::to_string(player.sortValue()));
    GUI_Tools::TextTool::SetText(columns.breakNumTxt, std::to_string(player.breakCount()));
    if (const auto& division = player.divisionData.csv) {
        GUI_Tools::TextTool::SetText(columns.divisionName, division->Name);
        GUI_Tools::IconTool::SetIconByAtlasName(columns.divisionIcon, "Atlas_UI_Rank_Icon", division->Icon);
    }
    // Written even without a division table row, because the star count comes from the player's
    // own data.
    GUI_Tools::TextTool::SetText(columns.divisionCount, std::to_string(player.divisionData.star));
    if (const auto head = CSV_b_head_icon::FindData(static_cast<int>(player.headIcon)))
        GUI_Tools::IconTool::SetIconByAtlasName(columns.headerIcon, "Atlas_UI_Head_Icon", head->Icon);
}

std::string BadgeName(int place)
{
    // Place 1 gives "Rank_01". The longest int takes 11 characters, so with the prefix and
    // terminator the name needs at most 17 of the 24.
    char name[24];
    std::snprintf(name, sizeof name, "Rank_%02d", place);
    return name;
}

void ShowPlace(int place, Engine::Text* rankTxt, Engine::Image* rankImg)
{
    GUI_Tools::TextTool::SetText(rankTxt, std::to_string(place));
    if (rankImg == nullptr)
        return;
    // The number above is written for any place; only the badge is limited, so 0 and 4 both hide
    // it.
    const bool badge = place >= 1 && place <= BadgePlaces;
    rankImg->gameObject()->SetActive(badge);
    if (badge)
        GUI_Tools::IconTool::SetIconByAtlasName(rankImg, "Atlas_Small_Pic", BadgeName(place));
}

void ShowAttention(bool isLocalPlayer, bool isShowAttention, bool isAttention, Engine::Button* button,
                   Engine::Text* label)
{
    if (button == nullptr)
        return;
    // Comes first so that the local player's button stays hidden whatever the other two flags say.
    if (isLocalPlayer) {
        button->gameObject()->SetActive(false);
        return;
    }
    button->gameObject()->SetActive(isShowAttention);
    button->SetInteractable(!isAttention);
    if (label != nullptr)
        label->gameObject()->SetActive(!isAttention);
}

bool ApplyOnce(bool& isAttention, Engine::Button* button, Engine::Text* label, std::uint32_t playerId)
{
    if (isAttention || button == nullptr)
        return false;
    // Set before the request goes out, so a second press returns false at the check above. The
    // flag belongs to the caller's row and nothing here clears it, so the button isn't offered for
    // use again if the request fails.
    isAttention = true;
    button->SetInteractable(false);
    if (label != nullptr)
        label->gameObject()->SetActive(false);
    auto request = std::make_shared<gateproto::ApplyAddFriendReq>();
    request->set_role_id(playerId);
    request->set_session_id(DataCenter::sessionId);
    Network::NetworkManager::SendRequest(DataCenter::protocolDataType, request, true);
    return true;
}

bool IsLocalPlayer(const Player& player) { return player.id == DataCenter::MetaData().RoleId; }

bool OffersAttention(const Player& player, bool practiceRoomsOffer)
{
    // The room check applies only when the caller passes false; with true, an E_Room_AI room is
    // treated like the others.
    if (!practiceRoomsOffer && DataCenter::UIBlackBoard().SelectedRoomType() == PbCommon::E_Room_AI)
        return false;
    return !IsLocalPlayer(player) && !DataCenter::SocialData().HasFriend(player.id);
}

} // namespace ResultPlayerRow
