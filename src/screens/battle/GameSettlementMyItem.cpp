/*
 * Fills the local player's row with the same helpers as the list rows, but takes the coins as an
 * argument instead of reading them from the Player.
 */
#include "screens/battle/GameSettlementMyItem.h"

#include "battle/player/Player.h"
#include "screens/battle/ResultPlayerRow.h"
#include "ui/GUI_Tools.h"

void GameSettlementMyItem::init(int place, const Player* player, int coins)
{
    if (player == nullptr)
        return;
    playerId = player->id;
    // place can be 0 here: GameSettlementUI sends that when the local player is not in the sorted
    // list.
    ResultPlayerRow::ShowPlace(place, rankTxt.Get(), rankImg.Get());
    ResultPlayerRow::ShowColumns(*player,
                                 {nameTxt.Get(), killNumTxt.Get(), scoreTxt.Get(), breakNumTxt.Get(),
                                  divisionName.Get(), divisionCount.Get(), divisionIcon.Get(), headerIcon.Get()});
    GUI_Tools::TextTool::SetText(coinTxt.Get(), std::to_string(coins));
}
