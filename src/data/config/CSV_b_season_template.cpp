/*
 * Copies one season line into the row's members, column by column. Values are stored as the table
 * writes them, with no date assembled or compared.
 */
#include "data/config/CSV_b_season_template.h"

void CSV_b_season_template::ReadColumns(const CSVDataFile& file)
{
    ID = file.GetInt("ID");
    // Begin and end are five integers each, from year down to minute.
    BeginYear = file.GetInt("BeginYear");
    BeginMonth = file.GetInt("BeginMonth");
    BeginDate = file.GetInt("BeginDate");
    BeginHour = file.GetInt("BeginHour");
    BeginMinute = file.GetInt("BeginMinute");
    EndYear = file.GetInt("EndYear");
    EndMonth = file.GetInt("EndMonth");
    EndDate = file.GetInt("EndDate");
    EndHour = file.GetInt("EndHour");
    EndMinute = file.GetInt("EndMinute");
    DivisionID = file.GetInt("DivisionID");
    // The two-digit suffix ties a reward type to its value: 01 with 01, up to 03.
    RewardType01 = file.GetInt("RewardType01");
    RewardValue01 = file.GetInt("RewardValue01");
    RewardType02 = file.GetInt("RewardType02");
    RewardValue02 = file.GetInt("RewardValue02");
    RewardType03 = file.GetInt("RewardType03");
    RewardValue03 = file.GetInt("RewardValue03");
    // A row too short for one of these texts throws, and the load stops without storing it.
    MainUIName = file.GetString("MainUIName");
    SeasonUIName = file.GetString("SeasonUIName");
    Icon = file.GetString("Icon");
}
