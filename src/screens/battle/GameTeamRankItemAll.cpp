/*
 * Dresses one team block, then stacks its member rows, passing the team colour on so that their
 * backgrounds match the block. Badge, background and score come first and so do not depend on the
 * row template.
 */
#include "screens/battle/GameTeamRankItemAll.h"

#include "battle/Team.h"
#include "battle/player/Player.h"
#include "screens/battle/GameTeamRankItem.h"
#include "screens/battle/ResultPlayerRow.h"
#include "ui/GUI_Tools.h"

#include "engine/Transform.h"

void GameTeamRankItemAll::init(const Team* team, int place, int colour)
{
    if (team == nullptr)
        return;
    // Place 1 takes sprite 0. A place without a sprite sets a null one instead of keeping the
    // current badge, whereas a colour out of range leaves the background alone.
    if (Engine::Image* badge = RankImg.Get()) {
        if (place >= 1 && static_cast<std::size_t>(place) <= RankSprites.size())
            GUI_Tools::IconTool::SetIcon(badge, RankSprites[static_cast<std::size_t>(place - 1)]);
        else
            GUI_Tools::IconTool::SetIcon(badge, nullptr);
    }
    if (colour >= 0 && static_cast<std::size_t>(colour) < BgSprites.size())
        GUI_Tools::IconTool::SetIcon(BgImg.Get(), BgSprites[static_cast<std::size_t>(colour)]);
    GUI_Tools::TextTool::SetText(TeamScore.Get(), std::to_string(team->score));
    if (!itemPre)
        return;
    const auto& members = team->GetPlayerList();
    for (std::size_t j = 0; j < members.size(); ++j) {
        const Player* member = members[j];
        // The first null entry ends the rows, even if members follow it.
        if (member == nullptr)
            break;
        Engine::GameObject* made = itemPre->Instantiate(gameObject()->transform());
        auto* row = made != nullptr ? made->GetComponent<GameTeamRankItem>() : nullptr;
        if (row == nullptr)
            continue;
        row->isShowAttention = ResultPlayerRow::OffersAttention(*member, true);
        row->init(static_cast<int>(j) + 1, member, colour);
        // Rows step down from ItemInit_Y: with 58 and an ItemHeight of 40 they sit at 58, 18 and
        // -22. A row skipped above still uses up its slot, because j counts on.
        made->transform()->SetLocalPosition(
            {0.0f, static_cast<float>(ItemInit_Y - static_cast<int>(j) * ItemHeight), 0.0f});
    }
}
