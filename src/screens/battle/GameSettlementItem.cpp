/*
 * Fills one settlement row from a Player through the ResultPlayerRow helpers and keeps playerId
 * for a later add-friend request. isShowAttention has to be set before init, which hands it to
 * ShowAttention; a click then reaches ApplyOnce with the same isAttention flag, button and text.
 */
#include "screens/battle/GameSettlementItem.h"

#include "battle/player/Player.h"
#include "screens/battle/ResultPlayerRow.h"
#include "ui/GUI_Tools.h"

void GameSettlementItem::init(int place, const Player* player)
{
    if (player == nullptr)
        return;
    playerId = player->id;
    ResultPlayerRow::ShowPlace(place, rankTxt.Get(), rankImg.Get());
    ResultPlayerRow::ShowColumns(*player,
                                 {nameTxt.Get(), killNumTxt.Get(), scoreTxt.Get(), breakNumTxt.Get(),
                                  divisionName.Get(), divisionCount.Get(), divisionIcon.Get(), headerIcon.Get()});
    // Touched only when both backgrounds are set; place 3 shows bg1 and place 4 shows bg2.
    if (bg1 && bg2) {
        bg1->SetActive(place % 2 == 1);
        bg2->SetActive(place % 2 == 0);
    }
    GUI_Tools::TextTool::SetText(coinTxt.Get(), std::to_string(player->coin));
    ResultPlayerRow::ShowAttention(ResultPlayerRow::IsLocalPlayer(*player), isShowAttention, isAttention,
                                   Btn_attention.Get(), Btn_text.Get());
}

void GameSettlementItem::Btn_Attention() { OnApplyAddFriendReq(); }

void GameSettlementItem::OnApplyAddFriendReq()
{
    ResultPlayerRow::ApplyOnce(isAttention, Btn_attention.Get(), Btn_text.Get(), playerId);
}
