/*
 * Holds one season per row: a begin and an end split into year, month, date, hour and minute, a
 * division id, three numbered reward pairs and its texts. Rows are keyed by ID, and CSVTable
 * loads, stores and finds them. The class does no date arithmetic, so a caller that needs a point
 * in time combines the parts itself.
 */
#pragma once

#include "data/config/CSVTable.h"

#include <string>

// Table "Configs/Csv/B_csv/b_season_template": competition seasons.
class CSV_b_season_template : public CSVTable<CSV_b_season_template, int> {
public:
    // Static, because InitCSVTable needs it to load the resource before a row exists.
    static constexpr const char* Path = "Configs/Csv/B_csv/b_season_template";

#define CSV_b_season_template_COLUMNS(COLUMN) \
    COLUMN(int, ID)                           \
    COLUMN(int, BeginYear)                    \
    COLUMN(int, BeginMonth)                   \
    COLUMN(int, BeginDate)                    \
    COLUMN(int, BeginHour)                    \
    COLUMN(int, BeginMinute)                  \
    COLUMN(int, EndYear)                      \
    COLUMN(int, EndMonth)                     \
    COLUMN(int, EndDate)                      \
    COLUMN(int, EndHour)                      \
    COLUMN(int, EndMinute)                    \
    COLUMN(int, DivisionID)                   \
    COLUMN(int, RewardType01)                 \
    COLUMN(int, RewardValue01)                \
    COLUMN(int, RewardType02)                 \
    COLUMN(int, RewardValue02)                \
    COLUMN(int, RewardType03)                 \
    COLUMN(int, RewardValue03)                \
    COLUMN(std::string, MainUIName)           \
    COLUMN(std::string, SeasonUIName)         \
    COLUMN(std::string, Icon)

    QUORVEL_CSV_COLUMNS(CSV_b_season_template_COLUMNS)
#undef CSV_b_season_template_COLUMNS

    int GetKey() const { return ID; }
};
