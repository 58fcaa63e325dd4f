/*
 * Fills a list row with the badge, name and coin count of the division at the given table
 * position; with an empty table the row keeps what it showed before.
 */
#include "screens/lobby/GUI_CompetitionSeason_AwardItem.h"

#include "data/config/CSV_b_division_temlate.h"
#include "ui/GUI_Tools.h"

void GUI_CompetitionSeason_AwardItem::ShowAwardItem(int index)
{
    if (CSV_b_division_temlate::DateCount() == 0)
        return;
    const auto row = CSV_b_division_temlate::GetData(index);
    GUI_Tools::IconTool::SetIconByAtlasName(RankTitleIcon.Get(), "Atlas_UI_Rank_Icon", row->Icon);
    GUI_Tools::TextTool::SetText(RankTitleName.Get(), row->Name);
    GUI_Tools::TextTool::SetText(AwardCount.Get(), std::to_string(row->GainCoin));
}
