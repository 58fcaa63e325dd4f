#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/B_csv/b_division_temlate": divisions and their grades, one row per grade, in star order.
class CSV_b_division_temlate : public CSVTable<CSV_b_division_temlate, int> {
public:
    static constexpr const char* Path = "Configs/Csv/B_csv/b_division_temlate";

#define CSV_b_division_temlate_COLUMNS(COLUMN) \
    COLUMN(int, ID)                            \
    COLUMN(int, Division)                      \
    COLUMN(int, Grade)                         \
    COLUMN(int, NeedStar)                      \
    COLUMN(int, GainStarBase)                  \
    COLUMN(int, GainStarBaseCount)             \
    COLUMN(int, GainStarExtra)                 \
    COLUMN(int, GainStarExtraCount)            \
    COLUMN(int, LoseStarCondition)             \
    COLUMN(int, LoseStarConditionCount)        \
    COLUMN(std::string, Icon)                  \
    COLUMN(std::string, Name)                  \
    COLUMN(int, IntervalLower)                 \
    COLUMN(int, IntervalUpper)                 \
    COLUMN(int, AiId)                          \
    COLUMN(int, AiLowerStar)                   \
    COLUMN(int, AiUpperStar)                   \
    COLUMN(int, ReduceStar)                    \
    COLUMN(int, GainCoin)                      \
    COLUMN(int, TeamGainStarBase)              \
    COLUMN(int, TeamGainStarBaseCount)         \
    COLUMN(int, TeamLoseStarCondition)         \
    COLUMN(int, TeamLoseStarConditionCount)    \
    COLUMN(std::string, DivisionLevelUp)       \
    COLUMN(std::string, DivisionLevelDrop)

    QUORVEL_CSV_COLUMNS(CSV_b_division_temlate_COLUMNS)
#undef CSV_b_division_temlate_COLUMNS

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
