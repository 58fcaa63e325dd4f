#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/B_csv/b_season_template": competition seasons.
class CSV_b_season_template : public CSVTable<CSV_b_season_template, int> {
public:
    static constexpr const char* Path = "Configs/Csv/B_csv/b_season_template";

    int ID{0};
    int BeginYear{0};
    int BeginMonth{0};
    int BeginDate{0};
    int BeginHour{0};
    int BeginMinute{0};
    int EndYear{0};
    int EndMonth{0};
    int EndDate{0};
    int EndHour{0};
    int EndMinute{0};
    int DivisionID{0};
    int RewardType01{0};
    int RewardValue01{0};
    int RewardType02{0};
    int RewardValue02{0};
    int RewardType03{0};
    int RewardValue03{0};
    std::string MainUIName;
    std::string SeasonUIName;
    std::string Icon;

    void ReadColumns(const CSVDataFile& file);
    int GetKey() const { return ID; }
};
