#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/B_csv/b_division_temlate": divisions and their grades, one row per grade, in star order.
class CSV_b_division_temlate : public CSVTable<CSV_b_division_temlate, int> {
public:
    static constexpr const char* Path = "Configs/Csv/B_csv/b_division_temlate";

    int ID{0};
    int Division{0};
    int Grade{0};
    int NeedStar{0};
    int GainStarBase{0};
    int GainStarBaseCount{0};
    int GainStarExtra{0};
    int GainStarExtraCount{0};
    int LoseStarCondition{0};
    int LoseStarConditionCount{0};
    std::string Icon;
    std::string Name;
    int IntervalLower{0};
    int IntervalUpper{0};
    int AiId{0};
    int AiLowerStar{0};
    int AiUpperStar{0};
    int ReduceStar{0};
    int GainCoin{0};
    int TeamGainStarBase{0};
    int TeamGainStarBaseCount{0};
    int TeamLoseStarCondition{0};
    int TeamLoseStarConditionCount{0};
    std::string DivisionLevelUp;
    std::string DivisionLevelDrop;

    void ReadColumns(const CSVDataFile& file);
    int GetKey() const { return ID; }

    // The "ID" of the row that a player with totalStar stars in all belongs
    // to: the first row whose "NeedStar" exceeds it, else the last row; 1 on
    // an empty table.
    static int GetDivisionId(int totalStar);
    // The stars in all at which the row before currentId ends (0 below 2).
    static int GetLastTotalNeedStar(int currentId);
    // The stars that the row currentId itself spans (0 for 0 or less).
    // A row these two look for and the table lacks counts as ending at 0 stars.
    static int GetCurrentNeedStar(int currentId);

private:
    static int NeedStarOf(int id);
};
