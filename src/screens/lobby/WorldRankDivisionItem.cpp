/*
 * Fills a division row of the world ranking, borrowing the drawing it shares with the number rows
 * from WorldRankComItem's static helpers. The entry comes from the window stored by SetManager;
 * without one, Reset does no more than the base call.
 */
#include "screens/lobby/WorldRankDivisionItem.h"

#include "screens/lobby/WorldRankComItem.h"
#include "screens/lobby/WorldRankUI.h"

#include "data/config/CSV_b_division_temlate.h"
#include "ui/GUI_Tools.h"

void WorldRankDivisionItem::SetManager(Engine::Object* manager)
{
    ExtrScrollItem::SetManager(manager);
    m_mamager = dynamic_cast<WorldRankUI*>(manager);
}

void WorldRankDivisionItem::Reset(int vId)
{
    ExtrScrollItem::Reset(vId);
    WorldRankUI* manager = m_mamager.Get();
    const RankInfo* info = manager != nullptr ? manager->GetRankInfo(vId) : nullptr;
    if (info == nullptr)
        return;
    WorldRankComItem::ShowRankAndName(*info, ranktxt.Get(), nametxt.Get());
    // In this category param is the id of a division in the config table, not a number to print.
    const auto division = CSV_b_division_temlate::FindData(static_cast<int>(info->param));
    if (!division)
        return;
    GUI_Tools::TextTool::SetText(gradetxt.Get(), division->Name);
    GUI_Tools::TextTool::SetText(starName.Get(), std::to_string(info->star));
    GUI_Tools::IconTool::SetIconByAtlasName(dIcon.Get(), "Atlas_UI_Rank_Icon", division->Icon);
    WorldRankComItem::ShowBackAndIcons(*info, bg1.Get(), bg2.Get(), image.Get(), headerIcon.Get());
}
