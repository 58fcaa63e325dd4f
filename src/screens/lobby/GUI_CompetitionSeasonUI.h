#pragma once

#include "screens/lobby/GUI_SeasonKingAwardItem.h"
#include "ui/GUI_GridLayoutGroupHelper.h"
#include "ui/GUI_LogicObjectPool.h"
#include "ui/GUI_MutexCouple.h"
#include "ui/GUI_ScrollItem.h"
#include "ui/GUI_Window.h"

#include "data/config/CSV_b_season_template.h"

#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/Text.h"

#include "PbCommon/PbCommon.pb.h"
#include "quorveldb/quorveldb.pb.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The running season ("CompetitionSeasonUI"): its name and dates, the days
// left, the king award with its claim button, and every division with the
// coins it earns at the season's end. The season is read once, when the
// window starts; only a claimed king award changes it afterwards.
class GUI_CompetitionSeasonUI : public GUI_Window {
public:
    static constexpr const char* AwardItemPath = "GUI/UIPrefab/CompetitionSeason_AwardItem";

    std::string DataFormat = "{0}年{1}月{2}日";
    Engine::Ref<Engine::Text> SeasonId;
    Engine::Ref<Engine::Text> StartDate;
    Engine::Ref<Engine::Text> EndDate;
    Engine::Ref<Engine::Text> EndDateCount;
    GUI_MutexCouple AwardButtonCouple;
    Engine::Ref<Engine::Button> KingAwardButton;
    std::string AwardConditionFormat = "{0} Division reward";
    Engine::Ref<Engine::Text> AwardCondition;
    std::vector<Engine::Ref<GUI_SeasonKingAwardItem>> KingAwardItems;
    Engine::Ref<GUI_GridLayoutGroupHelper> GridLayoutHelper;

    const CSV_b_season_template::RowPtr& CurSeasonCSV() const { return _CurSeasonCSV; }
    const std::optional<quorveldb::Season>& CurrentSeason() const { return _CurrentSeason; }

    // Days from now to the midnight that starts the end date, a started day
    // counting whole; 0 when that midnight is not later than now.
    static int DaysLeft(std::chrono::local_seconds now, int endYear, int endMonth, int endDate);

    void TryGetKingAward();
    void OnGetKingAward(PbCommon::ESeasonAwardType type);
    void DisplayAwardItem(GUI_ScrollItem* item);
    void RefreshSeasonTitle();
    void RefreshEndCount();
    void RefreshKingAward();
    void InitAwardListPage();
    void RefreshAwardList();
    void RefreshAwardButtonState();
    std::string GetFormatData(int year, int month, int day) const;
    void TryShowAwardItem(GUI_SeasonKingAwardItem* item, int type, int idOrCount);
    void GetKingAward(int type, int idOrCount);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void DeclareNeeds(GUI_WindowNeeds& needs) const override;

private:
    std::unique_ptr<GUI_LogicObjectPool> _SeasonAwardItemPool;
    CSV_b_season_template::RowPtr _CurSeasonCSV;
    std::optional<quorveldb::Season> _CurrentSeason;
};
