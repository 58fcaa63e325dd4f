#pragma once

#include "ui/GUI_ToggleItem.h"

#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// A row of the season window's division list: a division's badge and name
// and the coins it earns at the season's end.
class GUI_CompetitionSeason_AwardItem : public GUI_ToggleItem<GUI_CompetitionSeason_AwardItem> {
public:
    Engine::Ref<Engine::Image> RankTitleIcon;
    Engine::Ref<Engine::Text> RankTitleName;
    Engine::Ref<Engine::Image> AwardIcon;
    Engine::Ref<Engine::Text> AwardCount;

    // Shows the division table's row at that list position.
    void ShowAwardItem(int index);
};
