/*
 * Fills a ranking row from the entry that the ranking window holds for the row's index. Reset asks
 * the window stored by SetManager and leaves most of the drawing to static helpers, which
 * WorldRankDivisionItem calls too.
 */
#include "screens/lobby/WorldRankComItem.h"

#include "screens/lobby/WorldRankUI.h"

#include "data/config/CSV_b_head_icon.h"
#include "ui/GUI_Tools.h"

#include <cstdio>

std::string WorldRankComItem::BadgeName(std::uint32_t rank)
{
    // Five letters and signs, at most ten digits and the terminator make 16, so 24 holds a 32-bit
    // rank. Rank 3 gives "Rank_03".
    char name[24];
    std::snprintf(name, sizeof name, "Rank_%02u", static_cast<unsigned>(rank));
    return name;
}

void WorldRankComItem::ShowRankAndName(const RankInfo& info, Engine::Text* rank, Engine::Text* name)
{
    GUI_Tools::TextTool::SetText(rank, std::to_string(info.rank));
    GUI_Tools::TextTool::SetText(name, info.nickname);
}

void WorldRankComItem::ShowBackAndIcons(const RankInfo& info, Engine::GameObject* odd, Engine::GameObject* even,
                                        Engine::Image* badge, Engine::Image* head)
{
    const bool isOdd = info.rank % 2 == 1;
    if (odd != nullptr)
        odd->SetActive(isOdd);
    if (even != nullptr)
        even->SetActive(!isOdd);
    if (badge != nullptr) {
        // The badge object is switched both ways, so a row that showed rank 3 and is reset to rank
        // 4 loses its badge.
        const bool hasBadge = info.rank <= static_cast<std::uint32_t>(BadgeRanks);
        badge->gameObject()->SetActive(hasBadge);
        if (hasBadge)
            GUI_Tools::IconTool::SetIconByAtlasName(badge, "Atlas_Small_Pic", BadgeName(info.rank));
    }
    // An icon id without a config row leaves the head picture as it was.
    if (const auto row = CSV_b_head_icon::FindData(static_cast<int>(info.headIconId)))
        GUI_Tools::IconTool::SetIconByAtlasName(head, "Atlas_UI_Head_Icon", row->Icon);
}

void WorldRankComItem::SetManager(Engine::Object* manager)
{
    ExtrScrollItem::SetManager(manager);
    // A manager of another type becomes null here, and Reset then stops after the base call.
    m_mamager = dynamic_cast<WorldRankUI*>(manager);
}

void WorldRankComItem::Reset(int vId)
{
    ExtrScrollItem::Reset(vId);
    WorldRankUI* manager = m_mamager.Get();
    const RankInfo* info = manager != nullptr ? manager->GetRankInfo(vId) : nullptr;
    if (info == nullptr)
        return;
    ShowRankAndName(*info, ranktxt.Get(), nametxt.Get());
    GUI_Tools::TextTool::SetText(numtxt.Get(), std::to_string(info->param));
    ShowBackAndIcons(*info, bg1.Get(), bg2.Get(), image.Get(), headerIcon.Get());
}
