/*
 * Builds the settlement from the PlayerManager's sorted list when the window awakes: rows made
 * from itemPre under scrollContent, then the local player's own row with the coins from the UI
 * blackboard. The position in the list is the place, so list order decides numbering and striping.
 * Both buttons hide the window and load the lobby, differing only in the flag they pass.
 */
#include "screens/battle/GameSettlementUI.h"

#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "data/DataCenter.h"
#include "screens/battle/GameSettlementItem.h"
#include "screens/battle/ResultLobbyLoading.h"
#include "screens/battle/ResultPlayerRow.h"
#include "ui/GUI_Tools.h"
#include "ui/GUI_WindowNeeds.h"

#include <algorithm>
#include <iterator>

// OnAwake uses these three without a null test; selfItem and itemPre are not declared and are
// tested there.
void GameSettlementUI::DeclareNeeds(GUI_WindowNeeds& needs) const
{
    needs.Field("continueBnt", continueBnt);
    needs.Field("backlobbyBnt", backlobbyBnt);
    needs.Field("scrollContent", scrollContent);
}

void GameSettlementUI::OnAwake()
{
    const Engine::Ref<GameSettlementUI> self(this);
    continueBnt->OnClick().Add([self] {
        if (GameSettlementUI* window = self.Get())
            window->Continue();
    });
    backlobbyBnt->OnClick().Add([self] {
        if (GameSettlementUI* window = self.Get())
            window->Backlobby();
    });
    const PlayerManager* manager = PlayerManager::Instance();
    // The click listeners are already added, so the buttons respond even when no rows can be
    // built.
    if (manager == nullptr || !itemPre)
        return;
    const auto& players = manager->GetSortList();
    for (std::size_t i = 0; i < players.size(); ++i) {
        Engine::GameObject* made = itemPre->Instantiate(scrollContent->transform());
        auto* row = made != nullptr ? made->GetComponent<GameSettlementItem>() : nullptr;
        if (row == nullptr)
            continue;
        row->isShowAttention = ResultPlayerRow::OffersAttention(*players[i], false);
        row->init(static_cast<int>(i) + 1, players[i]);
    }
    if (GameSettlementMyItem* own = selfItem.Get()) {
        const Player* local = manager->localPlayer;
        const auto found = std::find(players.begin(), players.end(), local);
        // Index 0 becomes place 1; a local player absent from the list gets 0.
        const int place = found == players.end() ? 0 : static_cast<int>(std::distance(players.begin(), found)) + 1;
        own->init(place, local, DataCenter::UIBlackBoard().divisionChangeInfo.newInfo.addCoin);
    }
}

void GameSettlementUI::Continue()
{
    HideWindow();
    LoadLobbyFromResult(true);
}

void GameSettlementUI::Backlobby()
{
    HideWindow();
    LoadLobbyFromResult(false);
}
