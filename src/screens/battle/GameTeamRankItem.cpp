/*
 * Fills one member row of a team block and forwards its add-friend click to ApplyOnce with the
 * stored playerId. As in the settlement row, isShowAttention must be set before init.
 */
#include "screens/battle/GameTeamRankItem.h"

#include "battle/player/Player.h"
#include "screens/battle/ResultPlayerRow.h"
#include "ui/GUI_Tools.h"

void GameTeamRankItem::init(int row, const Player* player, int colour)
{
    if (player == nullptr)
        return;
    playerId = player->id;
    ResultPlayerRow::ShowColumns(*player,
                                 {nameTxt.Get(), killNumTxt.Get(), scoreTxt.Get(), breakNumTxt.Get(),
                                  divisionName.Get(), divisionCount.Get(), divisionIcon.Get(), headerIcon.Get()});
    // A colour has two neighbouring sprites: row 2 of colour 1 gives 1 + 2 = 3. The row test below
    // matters, since row 0 with colour 1 would give -1 + 2 = 1, a valid index but in the pair of
    // colour 0.
    const int background = (row - 1) % 2 + colour * 2;
    if (row >= 1 && colour >= 0 && static_cast<std::size_t>(background) < bgSprites.size())
        GUI_Tools::IconTool::SetIcon(bgImg.Get(), bgSprites[static_cast<std::size_t>(background)]);
    GUI_Tools::TextTool::SetText(coinTxt.Get(), std::to_string(player->coin));
    ResultPlayerRow::ShowAttention(false, isShowAttention, isAttention, Btn_attention.Get(), Btn_text.Get());
}

void GameTeamRankItem::Btn_Attention() { OnApplyAddFriendReq(); }

void GameTeamRankItem::OnApplyAddFriendReq()
{
    ResultPlayerRow::ApplyOnce(isAttention, Btn_attention.Get(), Btn_text.Get(), playerId);
}
