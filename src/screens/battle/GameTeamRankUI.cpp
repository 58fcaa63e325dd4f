/*
 * Shows the local team's place and the battle's aim, then builds the team blocks from the
 * PlayerManager's sorted team list. List order is the ranking: index plus one is the place, both
 * in the heading and in the blocks. Each block fills itself and its member rows through init. The
 * buttons hide the window and load the lobby, with true for Continue and false for back.
 */
#include "screens/battle/GameTeamRankUI.h"

#include "battle/Team.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "data/DataCenter.h"
#include "data/config/TextLocalization.h"
#include "screens/battle/GameTeamRankItemAll.h"
#include "screens/battle/ResultLobbyLoading.h"
#include "ui/GUI_Tools.h"
#include "ui/GUI_WindowNeeds.h"

#include <algorithm>
#include <iterator>

std::string GameTeamRankUI::RankSuffix(int place)
{
    switch (place) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

// OnAwake uses these three without a null test; itemAll is tested there instead.
void GameTeamRankUI::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("continueBnt", continueBnt);
    needs.Field("backlobbyBnt", backlobbyBnt);
    needs.Field("scrollContent", scrollContent);
}

void GameTeamRankUI::OnAwake()
{
    const Engine::Ref<GameTeamRankUI> self(this);
    continueBnt->OnClick().Add([self] {
        if (GameTeamRankUI* window = self.Get())
            window->Continue();
    });
    backlobbyBnt->OnClick().Add([self] {
        if (GameTeamRankUI* window = self.Get())
            window->Backlobby();
    });
    const PlayerManager* manager = PlayerManager::Instance();
    if (manager == nullptr)
        return;
    const auto& teams = manager->GetSortTeamList();
    const Team* own = manager->localPlayer != nullptr ? manager->localPlayer->team : nullptr;
    const auto found = std::find(teams.begin(), teams.end(), own);
    // The third team has index 2, so place 3 with the suffix "rd"; a team that is not found gives
    // 0, shown with "th".
    const int place = found == teams.end() ? 0 : static_cast<int>(std::distance(teams.begin(), found)) + 1;
    GUI_Tools::TextTool::SetText(TextRank.Get(), std::to_string(place));
    GUI_Tools::TextTool::SetText(RankSuffixTxt.Get(), RankSuffix(place));

    std::string aim;
    if (const auto& room = DataCenter::UIBlackBoard().SelectedRoomCSV()) {
        // RoomTask 2 looks up "Star" and 1 looks up "Score". For other tasks, or when the lookup
        // fails, AimTxt keeps the text it had.
        const char* id = room->RoomTask == 2 ? "Star" : room->RoomTask == 1 ? "Score" : nullptr;
        if (id != nullptr && TextLocalization::GetText(id, aim))
            GUI_Tools::TextTool::SetText(AimTxt.Get(), aim);
    }

    // The heading is filled by now, so a lacking template costs only the blocks.
    if (!itemAll)
        return;
    for (std::size_t i = 0; i < teams.size(); ++i) {
        Engine::GameObject* made = itemAll->Instantiate(scrollContent->transform());
        auto* block = made != nullptr ? made->GetComponent<GameTeamRankItemAll>() : nullptr;
        if (block != nullptr)
            block->init(teams[i], static_cast<int>(i) + 1, static_cast<int>(teams[i]->teamColor));
    }
}

void GameTeamRankUI::Continue()
{
    HideWindow();
    LoadLobbyFromResult(true);
}

void GameTeamRankUI::Backlobby()
{
    HideWindow();
    LoadLobbyFromResult(false);
}
